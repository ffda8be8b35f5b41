// A network file that is no regular file reads like a missing one, and at
// once: a folder, links that lead nowhere, a pipe nobody writes to, a device
// that never ends, a file metro3 may not read. A link to a real network file
// still reads as that file.
#include <gtest/gtest.h>

#include <string>

#include "graph.h"
#include "network_text.h"
#include "special_files.h"

TEST(Metro3SpecialFiles, EachReadsLikeAMissingFileAndAtOnce) {
    const std::string line = "1:Est:A:100:600:5h30:0h40\n";
    unit_support::SpecialFiles files(line);
    unit_support::ExpectEachReadsAs(files, "refused, untouched, 0 stations", [](const std::string& path) {
        std::string text = "untouched";
        const std::string said = ReadNetworkText(path, text) ? "read, " : "refused, ";
        return said + text + ", " + std::to_string(Graph(path).N()) + " stations";
    }, {5, 512});
    std::string text;
    EXPECT_TRUE(ReadNetworkText(files.Link("link.txt", files.Write("network.txt", line)), text));
    EXPECT_EQ(text, line);
}
