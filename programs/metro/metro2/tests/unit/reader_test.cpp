// Reading stations and links from small network files.
#include <gtest/gtest.h>

#include "network_fixture.h"
#include "records.h"

TEST(Metro2Records, WhatIsARecord) {
    struct Case {
        const char* line;
        bool record;
    } cases[] = {
        {"1:E:A:100:200:5h30:0h40", true},
        {"1:E:A:100:200:5h30:", true},      // an empty seventh field still has its six ':'
        {"1:E:A:100:200:5h30", false},      // five ':'
        {"", false},
        {"#1:E:A:100:200:5h30:0h40", false},
        {"# ligne 1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsRecord(c.line), c.record) << c.line;
}

TEST(Metro2Records, FieldsAndTheSeventhEndingAtItsFirstBlank) {
    std::string line = "12:Nord:Saint-Lazare:267:550:5.5:0.40 suite";
    Separators t = FindSeparators(line);
    EXPECT_EQ(FieldOf(line, t, 1), "12");
    EXPECT_EQ(FieldOf(line, t, 2), "Nord");
    EXPECT_EQ(FieldOf(line, t, 3), "Saint-Lazare");
    EXPECT_EQ(FieldOf(line, t, 6), "5.5");
    EXPECT_EQ(FieldOf(line, t, 7), "0.40");
    EXPECT_EQ(WithoutLineEnd("1:E:A:1:2:3:4\r"), "1:E:A:1:2:3:4");
    EXPECT_EQ(StrToInt(" 42x"), 42);
    EXPECT_EQ(StrToInt("abc"), 0);
}

TEST(Metro2LoadStations, SlotsInFirstOrderWithFirstPlaces) {
    Network net(
        "# reseau\n"
        "1:E:A:100:600:5h30:0h40\r\n"
        "\n"
        "1:E:B:120:580:5h32:0h42\r\n"
        "1:E:C:x\r\n"                      // too few fields: no station
        "2:N:B:999:999:5h30:0h40\r\n"      // B again: its first place stays
        "2:N:D:-5:800:5.5:7.25\r\n");
    ASSERT_EQ(net.loaded, LoadResult::Ok);
    EXPECT_EQ(net.ns, 2);
    ASSERT_EQ(net.Index("A"), 0);
    ASSERT_EQ(net.Index("B"), 1);
    ASSERT_EQ(net.Index("D"), 2);
    EXPECT_EQ(net.Index("C"), -1);
    EXPECT_NE(net.stations[3].vide, 0);
    EXPECT_EQ(net.stations[1].x, 120);
    EXPECT_EQ(net.stations[1].y, 580);
    EXPECT_EQ(WindowX(net.stations[2]), -25);
    EXPECT_EQ(WindowY(net.stations[2]), -50);
    EXPECT_EQ(net.stations[2].premier, 5.5);
    EXPECT_EQ(net.stations[2].dernier, 7.25);   // no '\r' left on the last field
    EXPECT_EQ(net.stations[0].nom, "A");       // nor on a name
}

TEST(Metro2LoadStations, TheTableHoldsExactlyItsSlots) {
    std::string text;
    for (int i = 0; i < kSlots; i++) text += "1:E:S" + std::to_string(i) + ":100:100:5:6\n";
    EXPECT_EQ(Network(text).loaded, LoadResult::Ok);
    EXPECT_EQ(Network(text).ns, kSlots - 1);
    EXPECT_EQ(Network(text + "1:E:S0:1:1:5:6\n").loaded, LoadResult::Ok);   // a name met again needs no slot
    EXPECT_EQ(Network(text + "1:E:one more:1:1:5:6\n").loaded, LoadResult::TooManyStations);
}

TEST(Metro2LoadLinks, RunsLinkBothWaysAcrossCommentsAndNonRecords) {
    Network net(
        "3:Est:A:100:600:5:6\n"
        "# un commentaire ne coupe pas le trajet\n"
        "3:Est:B:120:600:5:6\n"
        "\n"
        "3:Est:C:140:600:5:6\r\n"
        "3:Est:D\n"                       // not a record: skipped
        "3:Est:E:160:600:5:6\n"
        "4:Est:F:180:600:5:6\n");          // another line: no link
    EXPECT_EQ(net.Line("A", "B"), 3);
    EXPECT_EQ(net.Line("B", "A"), 3);
    EXPECT_EQ(net.Line("B", "C"), 3);
    EXPECT_EQ(net.Line("C", "E"), 3);
    EXPECT_EQ(net.Line("E", "F"), -1);
    EXPECT_EQ(net.Line("A", "A"), 0);
    ASSERT_EQ(net.strokes.size(), 3u);
    EXPECT_EQ(net.strokes[0].from, net.Index("B"));   // drawn from the later station
    EXPECT_EQ(net.strokes[0].to, net.Index("A"));
}

TEST(Metro2LoadLinks, TheRunKeyLeavesOutTheLastCharacterBeforeTheSecondColon) {
    // One-character directions: the key is "1:" alone, so the run of one
    // direction joins the next. Directions differing only in their last
    // character join too; differing before it, they do not.
    Network one("1:E:A:1:1:5:6\n1:E:B:2:1:5:6\n1:O:C:3:1:5:6\n");
    EXPECT_EQ(one.Line("B", "C"), 1);
    Network last("2:Nord1:A:1:1:5:6\n2:Nord2:B:2:1:5:6\n");
    EXPECT_EQ(last.Line("A", "B"), 2);
    Network apart("2:Nord:A:1:1:5:6\n2:Sud:B:2:1:5:6\n");
    EXPECT_EQ(apart.Line("A", "B"), -1);
    // Line 12's key "12:" is not line 1's "1:" even with one-character directions.
    Network lines("1:E:A:1:1:5:6\n12:E:B:2:1:5:6\n");
    EXPECT_EQ(lines.Line("A", "B"), -1);
}

TEST(Metro2LoadLinks, LineNumbersDrawnSearchedOrNeither) {
    Network net(
        "20:Est:A:1:1:5:6\n20:Est:B:2:1:5:6\n"      // line 20: drawn, not searched
        "0:Est:C:3:1:5:6\n0:Est:D:4:1:5:6\n"        // line 0: stored, neither drawn nor searched
        "23:Est:E:5:1:5:6\n23:Est:F:6:1:5:6\n"      // line 23: drawn in line 3's colour
        "19:Est:G:7:1:5:6\n19:Est:H:8:1:5:6\n");
    EXPECT_EQ(net.Line("A", "B"), 20);
    EXPECT_EQ(net.poids.At(net.Index("A"), net.Index("B")), kNoWeight);
    EXPECT_EQ(net.Line("C", "D"), 0);
    EXPECT_EQ(net.poids.At(net.Index("C"), net.Index("D")), kNoWeight);
    EXPECT_EQ(net.poids.At(net.Index("G"), net.Index("H")), 1);
    ASSERT_EQ(net.strokes.size(), 3u);
    EXPECT_EQ(net.strokes[0].line, 20);
    EXPECT_EQ(ColourIndex(20), 19);
    EXPECT_EQ(net.strokes[1].line, 23);
    EXPECT_EQ(ColourIndex(23), ColourIndex(3));
    EXPECT_EQ(ColourIndex(40), 19);
}

TEST(Metro2LoadLinks, ANameInNoSlotLinksNothing) {
    // The stations are read once; a station added to the file later is in no
    // slot when the links are read again.
    Network net("1:E:A:1:1:5:6\n1:E:B:2:1:5:6\n");
    std::istringstream changed("1:E:A:1:1:5:6\n1:E:New:2:1:5:6\n1:E:B:3:1:5:6\n");
    InitMatrix(net.lignes);
    std::vector<LinkStroke> strokes = LoadLinks(changed, net.stations, net.lignes);
    EXPECT_TRUE(strokes.empty());
    EXPECT_EQ(net.Line("A", "B"), -1);
}
