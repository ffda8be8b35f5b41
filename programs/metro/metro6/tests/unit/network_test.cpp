// Reading the stations and the links from small network files.
#include <gtest/gtest.h>

#include "network_fixture.h"

TEST(Metro6Network, StationsInNameOrderWithFirstRecords) {
    Loaded l(
        "# reseau\r\n"
        "2:E:Nation:300:400:5h30:0h40\r\n"
        "1:E:Bastille:200:400\r\n"
        "3:N:Nation:999:999\r\n"      // met again: its first record stays
        "3:N:Cite\r\n"                // no record
        "\r\n");
    ASSERT_EQ(l.stations.size(), 2u);
    EXPECT_EQ(l.stations[0].nom, "Bastille");
    EXPECT_EQ(l.stations[1].nom, "Nation");
    EXPECT_EQ(l.stations[1].ligne, "2");
    EXPECT_EQ(l.stations[1].x, 300);
    EXPECT_EQ(WindowX(l.stations[1]), 450);
    EXPECT_EQ(WindowY(l.stations[1]), 450);
    EXPECT_EQ(NameX(l.stations[1]), 440);
    EXPECT_EQ(NameY(l.stations[1]), 460);
    EXPECT_EQ(l.Index("Cite"), kNoStation);
    Station fresh;
    EXPECT_EQ(fresh.nom, "0");
    EXPECT_EQ(fresh.x, 7000);
}

TEST(Metro6Network, RunsLinksAndColours) {
    Loaded l(
        "1:E:A:100:100\n"
        "# un commentaire ne coupe pas le trajet\n"
        "1:E:B:200:100\n"
        "1:E:Z:0:100\n"          // x 0: skipped without breaking the run
        "1:E:C\n"                // no record
        "\n"
        "1:E:C:300:100\r\n"
        "1:O:C:300:100\n"        // another direction: no link, same colour
        "1:O:B:200:100\n"
        "2:S:B:200:100\n"        // another line: the next colour
        "2:S:D:400:100\n");
    EXPECT_EQ(l.Weight("A", "B"), kLink);
    EXPECT_EQ(l.Weight("B", "C"), kLink);
    EXPECT_EQ(l.Weight("C", "B"), kLink);
    EXPECT_EQ(l.Weight("B", "A"), kNoLink);   // one way
    EXPECT_EQ(l.Weight("B", "Z"), kNoLink);
    EXPECT_EQ(l.Weight("A", "A"), 0);
    ASSERT_EQ(l.strokes.size(), 4u);
    EXPECT_EQ(l.strokes[0].colour, 0);
    EXPECT_EQ(l.strokes[2].colour, 0);
    EXPECT_EQ(l.strokes[3].colour, 1);
}

TEST(Metro6Network, ANameThatIsNoStationChangesNothing) {
    // The file changed between the two passes: "New" is no station.
    std::istringstream first("1:E:A:100:100\n1:E:B:200:100\n"), second("1:E:New:1:1\n1:E:A:100:100\n1:E:New:150:100\n1:E:B:200:100\n");
    std::vector<Station> stations = ReadStations(first);
    Weights weights(2);
    std::vector<LinkStroke> strokes = ReadLinks(second, stations, weights);
    // The first record names no station: A starts no link from it; New is skipped between A and B.
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(weights.At(0, 1), kLink);
    EXPECT_EQ(weights.At(1, 0), kNoLink);
}

TEST(Metro6Network, ColoursGoRoundPastSixteenLines) {
    std::string text;
    for (int line = 1; line <= 18; line++)
        for (int k = 0; k < 2; k++)
            text += std::to_string(line) + ":E:S" + std::to_string(line) + "_" + std::to_string(k) + ":10:10\n";
    Loaded l(text);
    ASSERT_EQ(l.strokes.size(), 18u);
    EXPECT_EQ(l.strokes[0].colour, 0);
    EXPECT_EQ(l.strokes[15].colour, 15);
    EXPECT_EQ(l.strokes[16].colour, 0);
    EXPECT_EQ(l.strokes[17].colour, 1);
}

TEST(Metro6Nearest, SquaresInSixtyFourBitsAndStationZeroWhenFar) {
    Loaded l("1:E:B:100:600\n1:E:A:300:600\n");   // A (450, 150), B (150, 150)
    EXPECT_EQ(NearestStation(l.stations, 160, 150), l.Index("B"));
    EXPECT_EQ(NearestStation(l.stations, 300, 150), l.Index("A"));   // equally near: the first
    EXPECT_EQ(NearestStation(l.stations, 450, 150 + 316), l.Index("A"));
    EXPECT_EQ(NearestStation(l.stations, 450, 150 + 317), 0);        // beyond sqrt(100000)
    // Far-off coordinates whose squares overflow an int are far, not near.
    Loaded far("1:E:Far:1000000:700\n1:E:Near:100:600\n");
    EXPECT_EQ(NearestStation(far.stations, 155, 150), far.Index("Near"));
    EXPECT_EQ(NearestStation(far.stations, 1000, 1000), 0);
}
