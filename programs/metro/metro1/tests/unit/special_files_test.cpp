// A network file that is no regular file reads like a missing one, and at
// once: a folder, links that lead nowhere, a pipe nobody writes to, a device
// that never ends. A link to a real network file still reads as that file.
#include <gtest/gtest.h>

#include <string>

#include "network_text.h"
#include "special_files.h"

TEST(Metro1SpecialFiles, EachReadsLikeAMissingFileAndAtOnce) {
    ExpectEachReadsLikeAMissingFileAndAtOnce("metro1_network", [](const std::string& path) {
        std::string text = "untouched";
        return !ReadNetworkText(path, text) && text == "untouched";
    });
    std::string text;
    EXPECT_TRUE(ReadNetworkText(LinkToANetworkFile("metro1", "1:Est:A:100:600:5h30:0h40\n"), text));
    EXPECT_EQ(text, "1:Est:A:100:600:5h30:0h40\n");
}
