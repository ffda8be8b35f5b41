// The network file's text: a byte-order mark and every kind of line end read
// like a plain LF file, so that no record is lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "network_reader.h"
#include "network_text.h"

namespace {

// The first record is the one a mark glued to its line name used to cut from its run.
const char* const kPlain =
    "3:Est:A:100:600:5h30:0h40\n"
    "3:Est:B:120:600:5h32:0h42\n"
    "3:Est:C:140:600:5h35:0h45\n"
    "#### retour\n"
    "3:Ouest:C:140:600:5h35:0h45\n"
    "3:Ouest:B:120:600:5h32:0h42\n";

std::string WithLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
}

int IndexOf(const std::vector<StationRecord>& stations, const std::string& name) {
    for (const StationRecord& s : stations)
        if (s.nom == name) return s.index;
    return -1;
}

}  // namespace

TEST(Metro4NetworkText, EveryFormOfTheSameFileReadsTheSameNetwork) {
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
        // Read from the file as the program reads it.
        const std::vector<std::string> names = LoadLineNames(c.file);
        const std::vector<StationRecord> stations = LoadRecords(c.file);
        EXPECT_EQ(names, std::vector<std::string>{"3"}) << c.file;
        ASSERT_EQ(stations.size(), 3u) << c.file;
        EXPECT_EQ(stations[0].nom, "A") << c.file;
        EXPECT_EQ(stations[0].labels, std::vector<std::string>{"3:Est"}) << c.file;
        EXPECT_EQ(stations[2].dernier, "0h45") << c.file;
        const Cells cells = BuildCells(stations);
        int a = IndexOf(stations, "A"), b = IndexOf(stations, "B"), cc = IndexOf(stations, "C");
        EXPECT_EQ(cells.At(a, b).weight, kLinkWeight) << c.file;
        EXPECT_EQ(cells.At(b, cc).weight, kLinkWeight) << c.file;
        EXPECT_EQ(cells.At(cc, b).weight, kLinkWeight) << c.file;
        EXPECT_EQ(cells.At(b, a).weight, kNoLinkWeight) << c.file;
    }
}

TEST(Metro4NetworkText, OnlyALeadingMarkIsDroppedAndLineEndsBecomeLf) {
    std::istringstream mixed("\xEF\xBB\xBFone\r\ntwo\rthree\n\xEF\xBB\xBF");
    EXPECT_EQ(NetworkText(mixed), "one\ntwo\nthree\n\xEF\xBB\xBF");
    std::istringstream markOnly("\xEF\xBB\xBF");
    EXPECT_EQ(NetworkText(markOnly), "");
    std::string text = "untouched";
    EXPECT_FALSE(ReadNetworkText("absent_network.txt", text));
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(LoadRecords("absent_network.txt").empty());
}
