// Reading stations and links from small network files.
#include <gtest/gtest.h>

#include "graph_fixture.h"
#include "records.h"

TEST(Metro3Records, WhatIsARecordAndItsFields) {
    EXPECT_TRUE(IsRecord("1:E:A:10:20"));
    EXPECT_TRUE(IsRecord("1:E:A:10:20:5h30:0h40"));
    EXPECT_FALSE(IsRecord("1:E:A:10"));
    EXPECT_FALSE(IsRecord(""));
    EXPECT_FALSE(IsRecord("#1:E:A:10:20:5h30:0h40"));
    EXPECT_EQ(ReadFields("1:E", 3), (std::vector<std::string>{"1", "E", ""}));
    EXPECT_EQ(ReadFields("# ligne 3", 3), (std::vector<std::string>{"# ligne 3", "", ""}));
    EXPECT_EQ(TextToInt("  -12abc"), -12);
    EXPECT_EQ(TextToInt("abc"), 0);
    EXPECT_EQ(TextToInt("99999999999"), 2147483647);
}

TEST(Metro3Graph, StationsInNameOrderWithFirstPlaces) {
    Graph g = GraphOf(
        "# reseau\r\n"
        "1:E:Nation:300:400:5h30:0h40\r\n"
        "1:E:Bastille:200:400:5h32:0h42\r\n"
        "2:N:Nation:999:999:5h30:0h40\r\n"   // met again: its first place stays
        "2:N:nation:10:20:5h30:0h40\r\n"     // another case, another station
        "2:N:Alma:x:20:5h30:0h40\r\n"        // no number: 0
        "2:N:Creteil\r\n");                  // no record: no station
    ASSERT_EQ(g.N(), 4);
    EXPECT_EQ(g.StationAt(0).nom, "Alma");
    EXPECT_EQ(g.StationAt(1).nom, "Bastille");
    EXPECT_EQ(g.StationAt(2).nom, "Nation");   // 'N' before 'n': byte order
    EXPECT_EQ(g.StationAt(3).nom, "nation");
    EXPECT_EQ(g.StationAt(2).x, 300);
    EXPECT_EQ(g.StationAt(2).y, 400);
    EXPECT_EQ(g.StationAt(0).x, 0);
    EXPECT_EQ(WindowY(g.StationAt(2), 750), 350);
}

TEST(Metro3Graph, LinksFollowFirstCharactersAndStartAtTheFirstComment) {
    Graph g = GraphOf(
        "1:Est:P:1:1\n"         // before the first comment: no link
        "1:Est:Q:2:1\n"
        "# ligne 1\n"
        "1:Est:A:3:1\n"
        "1:Est:B:4:1\n"         // A -> B
        "12:Eglise:C:5:1\n"     // line "12" and "Eglise" start like "1" and "Est": B -> C
        "2:Eglise:D:6:1\n"      // another first character: no link
        "# ligne 2\n"
        "2:Eglise:E:7:1\n"      // a comment breaks the run: D -/-> E
        "2:Eglise:F:8:1\r\n"    // E -> F
        "\n"                    // an empty line breaks the run too
        "2:Eglise:G:9:1\n"
        "2:Eglise:H\n"          // no record: breaks it as well
        "2:Eglise:I:10:1\n");
    EXPECT_EQ(Weight(g, "P", "Q"), kNoLink);
    EXPECT_EQ(Weight(g, "A", "B"), 1);
    EXPECT_EQ(Weight(g, "B", "A"), kNoLink);   // one way only
    EXPECT_EQ(Weight(g, "B", "C"), 1);
    EXPECT_EQ(Weight(g, "C", "D"), kNoLink);
    EXPECT_EQ(Weight(g, "D", "E"), kNoLink);
    EXPECT_EQ(Weight(g, "E", "F"), 1);
    EXPECT_EQ(Weight(g, "F", "G"), kNoLink);
    EXPECT_EQ(Weight(g, "G", "I"), kNoLink);
    EXPECT_EQ(Weight(g, "A", "A"), 0);
}

TEST(Metro3Graph, CommentsWhoseFieldsNameNoStationLinkNothing) {
    // Two comment lines holding ':' whose second fields start alike: the
    // first names no station, so nothing is linked or indexed.
    Graph g = GraphOf(
        "# a:b:nulle part\n"
        "# a:b:Ailleurs:1:2\n"
        "1:E:A:1:1\n1:E:B:2:1\n");
    EXPECT_EQ(g.N(), 2);
    EXPECT_EQ(g.IndexOf("nulle part"), -1);
    EXPECT_EQ(g.At(0, 0), 0);
    EXPECT_EQ(Weight(g, "A", "B"), 1);
}

TEST(Metro3Graph, NoFileNoStation) {
    Graph g("no-such-network-file.txt");
    EXPECT_EQ(g.N(), 0);
    EXPECT_EQ(GraphOf("").N(), 0);
}
