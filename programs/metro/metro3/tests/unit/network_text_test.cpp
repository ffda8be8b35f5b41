// The network file's text: a byte-order mark and every kind of line end read
// like a plain LF file, so that no record is lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "graph_fixture.h"
#include "network_text.h"

namespace {

// Links start after the first comment: a mark glued to it used to hide it.
const char* const kPlain =
    "# ligne 3\n"
    "3:Est:A:100:600:5h30:0h40\n"
    "3:Est:B:120:600:5h32:0h42\n"
    "3:Est:C:140:600:5h35:0h45\n";

std::string WithLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
}

}  // namespace

TEST(Metro3NetworkText, EveryFormOfTheSameFileReadsTheSameGraph) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case { const char* file; std::string bytes; };
    const Case cases[] = {
        {"form_lf.txt", kPlain},
        {"form_mark.txt", bom + kPlain},
        {"form_crlf.txt", WithLineEnds(kPlain, "\r\n")},
        {"form_cr.txt", WithLineEnds(kPlain, "\r")},
        {"form_mark_cr.txt", bom + WithLineEnds(kPlain, "\r")},
        {"form_no_last_end.txt", std::string(kPlain, std::string(kPlain).size() - 1)},
    };
    for (const Case& c : cases) {
        std::ofstream(c.file, std::ios::binary) << c.bytes;
        Graph g(c.file);   // read from the file as the program reads it
        ASSERT_EQ(g.N(), 3) << c.file;
        EXPECT_EQ(g.StationAt(0).nom, "A") << c.file;
        EXPECT_EQ(g.StationAt(2).nom, "C") << c.file;
        EXPECT_EQ(g.StationAt(2).y, 600) << c.file;
        EXPECT_EQ(Weight(g, "A", "B"), 1) << c.file;
        EXPECT_EQ(Weight(g, "B", "C"), 1) << c.file;
        EXPECT_EQ(Weight(g, "B", "A"), kNoLink) << c.file;
    }
}

TEST(Metro3NetworkText, OnlyALeadingMarkIsDroppedAndLineEndsBecomeLf) {
    std::istringstream mixed("\xEF\xBB\xBFone\r\ntwo\rthree\n\xEF\xBB\xBF");
    EXPECT_EQ(NetworkText(mixed), "one\ntwo\nthree\n\xEF\xBB\xBF");
    std::istringstream markOnly("\xEF\xBB\xBF");
    EXPECT_EQ(NetworkText(markOnly), "");
    std::string text = "untouched";
    EXPECT_FALSE(ReadNetworkText("absent_network.txt", text));
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(Graph("absent_network.txt").N(), 0);
}
