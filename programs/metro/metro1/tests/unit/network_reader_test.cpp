// Reading stations and links from small network files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "network_reader.h"

namespace {

struct Loaded {
    StationTables stations;
    Reseau reseau;
    std::string problems;

    explicit Loaded(const std::string& text, int capacity = kStationCapacity) : stations(capacity) {
        std::istringstream file(text);
        std::ostringstream report;
        ReadStations(file, stations, report);
        problems = report.str();
        reseau.Init(stations.count);
        file.clear();
        file.seekg(0);
        BuildNetwork(5.0, stations.nom_station, file, reseau, stations.count);
    }
    int Index(const std::string& name) const { return StationIndex(stations.nom_station, name, stations.count); }
    double Time(const std::string& from, const std::string& to) const {
        return reseau.Get(Index(from), Index(to)).temps;
    }
};

}  // namespace

TEST(Metro1ReadStations, NumbersNamesInFirstOrderAndKeepsFirstPlace) {
    Loaded net(
        "# titre\n"
        "1:Est:A:15:700:5h30:0h40\n"
        "1:Est:B:20:690:5h32:0h42\n"
        "2:Nord:B:999:999:5h30:0h40\n"   // B met again: its first place stays
        "2:Nord:C:-5:-100:5h31:0h41\n");
    ASSERT_EQ(net.stations.count, 3);
    EXPECT_EQ(net.stations.nom_station[0], "A");
    EXPECT_EQ(net.stations.nom_station[1], "B");
    EXPECT_EQ(net.stations.nom_station[2], "C");
    // Window coordinates: (x - 15) * 9 / 5 and (700 - y) * 9 / 5, truncated toward zero.
    EXPECT_EQ(net.stations.coordx_station[0], 0);
    EXPECT_EQ(net.stations.coordy_station[0], 0);
    EXPECT_EQ(net.stations.coordx_station[1], 9);
    EXPECT_EQ(net.stations.coordy_station[1], 18);
    EXPECT_EQ(net.stations.coordx_station[2], -36);    // -20 * 9 / 5
    EXPECT_EQ(net.stations.coordy_station[2], 1440);
    EXPECT_EQ(net.problems, "");
}

TEST(Metro1ReadStations, RecordWithoutCoordinatesDoesNotPlaceItsStation) {
    Loaded net(
        "1:Est:A:100:600:5h30:0h40\n"
        "1:Est:B\n"                        // no coordinates at all
        "1:Est:C:abc:600:5h34:0h44\n"      // unreadable x
        "2:Sud:B:120:580:5h30:0h40\n");    // B placed here after all
    ASSERT_EQ(net.stations.count, 2);
    EXPECT_EQ(net.Index("B"), 1);
    EXPECT_EQ(net.stations.coordx_station[1], (120 - 15) * 9 / 5);
    EXPECT_EQ(net.Index("C"), -1);
    EXPECT_NE(net.problems.find("ligne 2: station \"B\" sans coordonnees lisibles"), std::string::npos);
    EXPECT_NE(net.problems.find("ligne 3: station \"C\""), std::string::npos);
    // B is placed by a later record, so the run links it (its record has no
    // times: the fall-back); C is left out, so nothing links to it.
    EXPECT_EQ(net.Time("A", "B"), 5);
    for (int i = 0; i < net.stations.count; i++) EXPECT_EQ(net.stations.nom_station[i].find('C'), std::string::npos);
}

TEST(Metro1ReadStations, WindowsLineEndsReadLikeUnixOnes) {
    Loaded net("1:Est:A:100:600:5h30:0h40\r\n1:Est:B:110:600:5h33:0h43\r\n2:Nord:A\r\n");
    ASSERT_EQ(net.stations.count, 2);   // "A\r" would be a third station
    EXPECT_EQ(net.Time("A", "B"), 3);
}

TEST(Metro1ReadStations, EmptyAndMissingFileGiveNoStation) {
    Loaded empty("");
    EXPECT_EQ(empty.stations.count, 0);
    Loaded onlyComments("# rien\n#\n\n");
    EXPECT_EQ(onlyComments.stations.count, 0);
    StationTables stations;
    std::ifstream missing("no-such-network-file.txt");
    std::ostringstream report;
    ReadStations(missing, stations, report);
    EXPECT_EQ(stations.count, 0);
}

TEST(Metro1ReadStations, TablesHoldTheirCapacityAndNoMore) {
    std::string text;
    for (int i = 0; i <= kStationCapacity; i++)
        text += "1:Est:S" + std::to_string(i) + ":" + std::to_string(20 + i % 500) + ":300:5h30:0h40\n";
    std::istringstream file(text);
    StationTables stations;
    std::ostringstream report;
    ReadStations(file, stations, report);
    EXPECT_EQ(stations.count, kStationCapacity);
    EXPECT_EQ(stations.nom_station[kStationCapacity - 1], "S1499");
    EXPECT_NE(report.str().find("plus de 1500 stations"), std::string::npos);
    // The link to the station left out is not made, the one before it is.
    Reseau reseau;
    reseau.Init(stations.count);
    file.clear();
    file.seekg(0);
    BuildNetwork(5.0, stations.nom_station, file, reseau, stations.count);
    EXPECT_EQ(reseau.Get(1498, 1499).temps, 0);   // equal first trains: a link of 0
}

TEST(Metro1BuildNetwork, RunsBreakOnNewLineOrDirectionButNotOnComments) {
    Loaded net(
        "1:Est:A:100:600:5h30:0h40\n"
        "# a comment inside the run\n"
        "\n"
        "1:Est:B:110:600:5h32:0h42\n"
        "1:Ouest:B:110:600:5h30:0h40\n"    // new direction: B -> B is no link, B -> A below is
        "1:Ouest:A:100:600:5h33:0h43\n"
        "2:Ouest:C:120:600:5h30:0h40\n"    // new line: A -> C is no link
        "2:Ouest:D:130:600:5h34:0h44\n");
    EXPECT_EQ(net.Time("A", "B"), 2);
    EXPECT_EQ(net.Time("B", "A"), 3);
    EXPECT_EQ(net.Time("A", "C"), kNoLink);
    EXPECT_EQ(net.Time("C", "D"), 4);
    EXPECT_EQ(net.Time("D", "C"), kNoLink);       // one way only
    EXPECT_EQ(net.Time("B", "B"), 0);              // the walk to itself stays
    Edge ab = net.reseau.Get(net.Index("A"), net.Index("B"));
    EXPECT_EQ(ab.ligne, "1");
    EXPECT_EQ(ab.sens, "Est");
    Edge aa = net.reseau.Get(net.Index("A"), net.Index("A"));
    EXPECT_EQ(aa.ligne, "A pied");
    EXPECT_EQ(aa.sens, "aucun");
    Edge none = net.reseau.Get(net.Index("D"), net.Index("A"));
    EXPECT_EQ(none.ligne, "-1");
    EXPECT_EQ(none.sens, "-1");
}

TEST(Metro1BuildNetwork, LaterLinkBetweenSameStationsReplacesEarlierOne) {
    Loaded net(
        "1:Est:A:100:600:5h30:0h40\n"
        "1:Est:B:110:600:5h32:0h42\n"
        "7:Sud:A:100:600:5h30:0h40\n"
        "7:Sud:B:110:600:5h37:0h47\n");
    Edge ab = net.reseau.Get(net.Index("A"), net.Index("B"));
    EXPECT_EQ(ab.temps, 7);
    EXPECT_EQ(ab.ligne, "7");
}

TEST(Metro1BuildNetwork, RecordsWithMissingFieldsChangeNothingAndRepeatsLinkNothing) {
    Loaded net(
        "1:Est:A:100:600:5h30:0h40\n"
        "1::X:100:600:5h31:0h41\n"         // no direction: skipped, the run goes on
        ":Est:Y:100:600:5h31:0h41\n"       // no line
        "1:Est:B:110:600:5h32:0h42\n"
        "1:Est:B:110:600:5h33:0h43\n"      // B repeated: no link from B to itself
        "1:Est:C:120:600\n");              // no times: the fall-back of 5
    EXPECT_EQ(net.Time("A", "B"), 2);
    EXPECT_EQ(net.Time("B", "B"), 0);
    EXPECT_EQ(net.reseau.Get(net.Index("B"), net.Index("B")).ligne, "A pied");
    EXPECT_EQ(net.Time("B", "C"), 5);
    EXPECT_EQ(net.Time("A", "X"), kNoLink);
}
