// The network file's text: a byte-order mark and every kind of line end read
// like a plain LF file, so that no record is lost.
#include <gtest/gtest.h>

#include <sstream>

#include "network_reader.h"
#include "network_text.h"

namespace {

// The departure times 5h30, 5h33 and 5h35 are 3 and 2 minutes apart, which are the times the test
// expects from A to B and from B to C.
const char* const kPlain =
    "1:Est:A:100:600:5h30:0h40\n"
    "1:Est:B:120:600:5h33:0h43\n"
    "1:Est:C:140:600:5h35:0h45\n";

struct Network {
    StationTables stations;
    Reseau reseau;
    explicit Network(const std::string& bytes) {
        std::istringstream raw(bytes);
        // Every form of the bytes goes through NetworkText first, so the two readers below only
        // see the normalised text.
        std::istringstream file(NetworkText(raw));
        std::ostringstream problems;
        ReadStations(file, stations, problems);
        // The table is sized by the station count from the first pass, so this must follow
        // ReadStations.
        reseau.Init(stations.count);
        // The first pass read to the end and left the stream failed; without clear the seekg would
        // do nothing and the second pass would read no link.
        file.clear();
        file.seekg(0);
        BuildNetwork(5.0, stations.nom_station, file, reseau, stations.count);
    }
    double Time(const char* from, const char* to) const {
        return reseau.Get(StationIndex(stations.nom_station, from, stations.count),
                          StationIndex(stations.nom_station, to, stations.count)).temps;
    }
};

// Replaces each '\n' by end: "a\nb\n" with "\r\n" becomes "a\r\nb\r\n".
std::string WithLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
}

}  // namespace

TEST(Metro1NetworkText, EveryFormOfTheSameFileReadsTheSameNetwork) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case { const char* what; std::string bytes; };
    // The last case drops the final character of kPlain, its closing '\n'.
    const Case cases[] = {
        {"LF", kPlain},
        {"byte-order mark", bom + kPlain},
        {"CR LF", WithLineEnds(kPlain, "\r\n")},
        {"CR only", WithLineEnds(kPlain, "\r")},
        {"mark and CR only", bom + WithLineEnds(kPlain, "\r")},
        {"no end on the last line", std::string(kPlain, std::string(kPlain).size() - 1)},
    };
    for (const Case& c : cases) {
        Network net(c.bytes);
        // ASSERT stops the test when the count is wrong, before the names are indexed.
        ASSERT_EQ(net.stations.count, 3) << c.what;
        EXPECT_EQ(net.stations.nom_station[0], "A") << c.what;
        EXPECT_EQ(net.stations.nom_station[2], "C") << c.what;
        // The first link is the one a mark glued to the line name used to lose.
        EXPECT_EQ(net.Time("A", "B"), 3.0) << c.what;
        EXPECT_EQ(net.Time("B", "C"), 2.0) << c.what;
    }
}

TEST(Metro1NetworkText, OnlyALeadingMarkIsDroppedAndLineEndsBecomeLf) {
    // A mark is dropped only at the very start; the one at the end survives. CR LF and a lone CR
    // both become LF.
    std::istringstream mixed("\xEF\xBB\xBFone\r\ntwo\rthree\n\xEF\xBB\xBF");
    EXPECT_EQ(NetworkText(mixed), "one\ntwo\nthree\n\xEF\xBB\xBF");
    std::istringstream empty("");
    EXPECT_EQ(NetworkText(empty), "");
    std::istringstream markOnly("\xEF\xBB\xBF");
    // Text that is only a mark reads as empty.
    EXPECT_EQ(NetworkText(markOnly), "");
}
