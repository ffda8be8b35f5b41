// A network file that is no regular file reads like a missing one, and at
// once: a folder, links that lead nowhere, a pipe nobody writes to, a device
// that never ends. A link to a real network file still reads as that file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "graph.h"
#include "guarded_child.h"
#include "network_text.h"
#include "special_files.h"

TEST(Metro3SpecialFiles, EachReadsLikeAMissingFileAndAtOnce) {
    for (const SpecialFile& f : MakeSpecialFiles("metro3_network")) {
        // In a child, so that a reader that blocks or reads without end fails the case, not the run.
        ChildEnd end = RunGuarded([&] {
            std::string text = "untouched";
            bool refused = !ReadNetworkText(f.path, text) && text == "untouched";
            return refused && Graph(f.path).N() == 0 ? 0 : 1;
        }, 5.0, 512);
        EXPECT_TRUE(end.ExitedWith(0)) << f.what << ": " << end.Describe();
    }

    std::ofstream("metro3_linked.txt") << "1:Est:A:100:600:5h30:0h40\n";
    ::unlink("metro3_link.txt");
    ASSERT_EQ(::symlink("metro3_linked.txt", "metro3_link.txt"), 0);
    std::string text;
    EXPECT_TRUE(ReadNetworkText("metro3_link.txt", text));
    EXPECT_EQ(text, "1:Est:A:100:600:5h30:0h40\n");
}
