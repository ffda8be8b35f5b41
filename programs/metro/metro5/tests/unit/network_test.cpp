// Reading the slots and the links from small network files.
#include <gtest/gtest.h>

#include "network_fixture.h"
#include "records.h"

TEST(Metro5Records, WhatIsARecord) {
    EXPECT_TRUE(IsRecord("1:E:A:10:20"));
    EXPECT_FALSE(IsRecord("1:E:A:10"));
    EXPECT_FALSE(IsRecord(""));
    EXPECT_FALSE(IsRecord("#1:E:A:10:20:5h30:0h40"));
    EXPECT_EQ(TextToInt(" 7x"), 7);
    EXPECT_EQ(TextToInt("x7"), 0);
}

TEST(Metro5Network, SlotsInNameOrderAndEmptyOnesAfter) {
    Loaded l(
        "# reseau\r\n"
        "1:E:Nation:300:400:5h30:0h40\r\n"
        "1:E:Bastille:200:400:5h32:0h42\r\n"
        "2:N:Nation:999:999\r\n"            // met again: its first place stays
        "2:N:Alma:0:20\r\n"                 // x 0: in a slot but never drawn
        "2:N:Cite\r\n"                      // no record
        "\r\n");
    ASSERT_EQ(l.result, LoadResult::Ok);
    const std::vector<Station>& s = l.net->stations;
    EXPECT_EQ(s[0].nom, "Alma");
    EXPECT_EQ(s[1].nom, "Bastille");
    EXPECT_EQ(s[2].nom, "Nation");
    EXPECT_EQ(s[2].x, 300);
    EXPECT_EQ(s[3].nom, "zero");
    EXPECT_EQ(s[kSlots - 1].nom, "zero");
    EXPECT_EQ(l.Index("Cite"), kNotFound);
    EXPECT_FALSE(IsPlaced(s[0]));
    EXPECT_EQ(WindowX(s[2]), 450);
    EXPECT_EQ(WindowY(s[2]), 450);
    EXPECT_EQ(l.net->count, 3);   // the file's stations, not the slots
    EXPECT_EQ(Loaded("# rien\n\n2:N:Cite\n").net->count, 0);
}

TEST(Metro5Network, RunsLinkOneWayAndAPairOfTwoRunsClears) {
    Loaded l(
        "1:E:A:100:100\n"
        "# un commentaire ne coupe pas le trajet\n"
        "1:E:B:200:100\n"
        "1:E:C\n"                // no record: skipped
        "\n"
        "1:E:C:300:100\r\n"
        "2:S:A:100:100\n"        // C -> A: two runs, no link
        "2:S:B:200:100\n"        // A -> B set again (line 2)
        "3:O:B:200:100\n"
        "3:O:C:0:100\n");        // C keeps its first place: drawn
    EXPECT_EQ(l.Weight("A", "B"), kLink);
    EXPECT_EQ(l.Weight("B", "C"), kLink);
    EXPECT_EQ(l.Weight("B", "A"), kNoLink);
    EXPECT_EQ(l.Weight("C", "A"), kNoLink);
    EXPECT_EQ(l.strokes.size(), 4u);

    // The order matters: the pair A, B of two runs coming after the run A -> B clears it.
    Loaded cleared("1:E:A:100:100\n1:E:B:200:100\n2:S:A:100:100\n3:O:B:200:100\n");
    EXPECT_EQ(cleared.Weight("A", "B"), kNoLink);
}

TEST(Metro5Network, LinksDrawnOnlyBetweenPlacedStations) {
    Loaded l("1:E:A:100:100\n1:E:B:0:100\n1:E:C:300:100\n1:E:D:400:100\n");
    EXPECT_EQ(l.Weight("A", "B"), kLink);
    EXPECT_EQ(l.Weight("B", "C"), kLink);
    ASSERT_EQ(l.strokes.size(), 1u);
    EXPECT_EQ(l.strokes[0].from, l.Index("C"));
    EXPECT_EQ(l.strokes[0].to, l.Index("D"));
}

TEST(Metro5Network, AStationNamedZeroIsFoundInTheLastEmptySlot) {
    Loaded l("1:E:A:100:100\n1:E:zero:200:100\n");
    EXPECT_EQ(l.net->stations[1].nom, "zero");
    EXPECT_EQ(l.Index("zero"), kSlots - 1);
    EXPECT_EQ(l.net->Weight(0, kSlots - 1), kLink);
    EXPECT_TRUE(l.strokes.empty());   // the last slot lies at (0, 0)
}

TEST(Metro5Network, ANameInNoSlotLinksNothing) {
    // The file changed between the two passes: "New" has no slot.
    std::istringstream first("1:E:A:100:100\n1:E:B:200:100\n");
    std::istringstream second("1:E:A:100:100\n1:E:New:150:100\n1:E:B:200:100\n2:S:New:1:1\n2:S:A:1:1\n");
    Network net;
    std::vector<LinkStroke> strokes;
    ASSERT_EQ(LoadNetwork(first, second, net, strokes), LoadResult::Ok);
    EXPECT_TRUE(strokes.empty());
    EXPECT_EQ(net.Weight(0, 1), kNoLink);
    EXPECT_EQ(net.Weight(1, 0), kNoLink);
}

TEST(Metro5Network, TheSlotsHoldFiveHundredSixteenNames) {
    std::string text;
    for (int i = 0; i < kSlots; i++) text += "1:E:S" + std::to_string(1000 + i) + ":100:100\n";
    Loaded full(text);
    EXPECT_EQ(full.result, LoadResult::Ok);
    EXPECT_EQ(full.net->stations[kSlots - 1].nom, "S1515");
    EXPECT_EQ(Loaded(text + "1:E:S1000:1:1\n").result, LoadResult::Ok);
    EXPECT_EQ(Loaded(text + "1:E:one more:1:1\n").result, LoadResult::TooManyStations);
}

TEST(Metro5Nearest, PlacedSlotsOnly) {
    Loaded l("1:E:A:100:600\n1:E:B:0:600\n1:E:C:120:600\n");   // A (150, 150), C (180, 150)
    EXPECT_EQ(NearestStation(*l.net, 0, 150), l.Index("A"));   // B at x 0 is never chosen
    EXPECT_EQ(NearestStation(*l.net, 165, 150), l.Index("A"));
    EXPECT_EQ(NearestStation(*l.net, 170, 150), l.Index("C"));
    EXPECT_EQ(NearestStation(*Loaded("").net, 10, 10), 0);
}
