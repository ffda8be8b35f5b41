// The network file's text: a byte-order mark and every kind of line end read
// like a plain LF file, so that no record is lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "network_fixture.h"
#include "network_text.h"

namespace {

const char* const kPlain =
    "3:Est:A:100:600:5:6\n"
    "3:Est:B:120:600:5:6\n"
    "3:Est:C:140:600:5:6\n";

std::string WithLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
}

// The bytes written to a file of the test's working folder, read back as the program reads it.
std::string ReadBack(const std::string& fileName, const std::string& bytes) {
    std::ofstream(fileName, std::ios::binary) << bytes;
    std::string text;
    EXPECT_TRUE(ReadNetworkText(fileName, text)) << fileName;
    return text;
}

}  // namespace

TEST(Metro2NetworkText, EveryFormOfTheSameFileReadsTheSameNetwork) {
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
        Network net(ReadBack(c.file, c.bytes));
        ASSERT_EQ(net.loaded, LoadResult::Ok) << c.file;
        ASSERT_EQ(net.ns, 2) << c.file;
        EXPECT_EQ(net.Index("A"), 0) << c.file;
        EXPECT_EQ(net.Index("C"), 2) << c.file;
        EXPECT_EQ(net.stations[0].ligne, "3") << c.file;
        EXPECT_EQ(net.stations[2].dernier, 6.0) << c.file;
        // The first link is the one a mark glued to the line number used to lose.
        EXPECT_EQ(net.Line("A", "B"), 3) << c.file;
        EXPECT_EQ(net.Line("B", "C"), 3) << c.file;
        EXPECT_EQ(net.strokes.size(), 2u) << c.file;
    }
}

TEST(Metro2NetworkText, OnlyALeadingMarkIsDroppedAndLineEndsBecomeLf) {
    std::istringstream mixed("\xEF\xBB\xBFone\r\ntwo\rthree\n\xEF\xBB\xBF");
    EXPECT_EQ(NetworkText(mixed), "one\ntwo\nthree\n\xEF\xBB\xBF");
    std::istringstream markOnly("\xEF\xBB\xBF");
    EXPECT_EQ(NetworkText(markOnly), "");
    std::string text = "untouched";
    EXPECT_FALSE(ReadNetworkText("absent_network.txt", text));
    EXPECT_EQ(text, "untouched");
}
