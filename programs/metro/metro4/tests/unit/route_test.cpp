// The search, the lines of the hops and what is reported.
#include <gtest/gtest.h>

#include "map_plan.h"
#include "network_fixture.h"

using Texts = std::vector<std::string>;

namespace {

// Line 1: A B C D E; line 2: C F; line 3: B X Y D (a detour); Z alone.
const char* const kNet =
    "1:E:A:100:100\n1:E:B:200:100\n1:E:C:300:100\n1:E:D:400:100\n1:E:E:500:100\n"
    "####\n2:N:C:300:100\n2:N:F:300:200\n"
    "####\n3:S:B:200:100\n3:S:X:250:50\n3:S:Y:350:50\n3:S:D:400:100\n"
    "####\n4:O:Z:600:600\n";

}  // namespace

TEST(Metro4Search, CostsAreLinksPlusFourPerChange) {
    Network net(kNet);
    struct Case {
        const char *from, *to;
        double cost;
        int count;
    } cases[] = {
        {"A", "B", 1, 2}, {"A", "E", 4, 5},
        {"A", "F", 7, 4},   // A B C on line 1, then line 2
        {"C", "F", 1, 2},   // the departure's own link costs 1
        {"A", "A", 0, 1},
    };
    for (const Case& c : cases) {
        Route r = net.RouteOf(c.from, c.to);
        ASSERT_TRUE(r.found) << c.from << " -> " << c.to;
        EXPECT_EQ(r.cost, c.cost) << c.from << " -> " << c.to;
        EXPECT_EQ(r.count, c.count) << c.from << " -> " << c.to;
    }
    EXPECT_FALSE(net.RouteOf("A", "Z").found);
    EXPECT_TRUE(net.RouteOf("A", "A").hops.empty());
}

TEST(Metro4Search, SelectMinTakesTheLowestOfEqualCostsBelowTheLimit) {
    std::vector<bool> all(4, true);
    EXPECT_EQ(SelectMin({5, 3, 3, 1}, 4, {true, true, true, false}), 1);
    EXPECT_EQ(SelectMin({9999, 100001, 9999, 9999}, 4, all), kNoStation);
    EXPECT_EQ(SelectMin({9998.5, 100001, 9999, 9999}, 4, all), 0);
}

TEST(Metro4Search, AStationKeepsTwoLineSlots) {
    // Three lines run from P to the last station Q: its slots hold the first two.
    Network net("1:E:P:1:1\n1:E:Q:2:2\n####\n2:E:P:1:1\n2:E:Q:2:2\n####\n3:E:P:1:1\n3:E:Q:2:2\n");
    SearchResult r = Dijkstra(net.Index("P"), net.Index("Q"), net.cells);
    int n = net.cells.N();
    ASSERT_EQ(r.slots.size(), 2u * n);
    EXPECT_EQ(r.slots[net.Index("Q")], "1:E");
    EXPECT_EQ(r.slots[net.Index("Q") + n], "2:E");
    EXPECT_EQ(r.slots[net.Index("P")], "rien");
}

TEST(Metro4Hops, EachHopKeepsItsLineAndTheBackwardPassCarriesLaterLines) {
    // Lines 1 and 2 share A-B-C; only line 2 goes on to D. The forward pass
    // rides line 1 to C then line 2; the backward pass makes it line 2 throughout.
    Network net("1:E:A:1:1\n1:E:B:2:2\n1:E:C:3:3\n####\n2:E:A:1:1\n2:E:B:2:2\n2:E:C:3:3\n2:E:D:4:4\n");
    Route r = net.RouteOf("A", "D");
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.hops, (Texts{"2:E", "2:E", "2:E"}));
    EXPECT_EQ(r.cost, 3);   // the search followed line 1 and 2 together: no change
}

TEST(Metro4Report, WhatIsPrintedToTheByte) {
    Network net(kNet);
    int a = net.Index("A"), f = net.Index("F"), z = net.Index("Z");
    EXPECT_EQ(ReportText(net.stations, a, f, net.RouteOf("A", "F")),
              " \n"
              "Vous partez de A.\n"
              "Vous allez a F.\n"
              " \n"
              "Le trajet que nous vous proposons passe par 4 stations.\n"
              " \n"
              "Vous empruntez les lignes: \n"
              "1:E\n"
              "2:N\n"
              "Veuillez consulter le plan s'il vous plait.\n"
              " \n"
              "Le cout de ce trajet est de 7 unites.\n"
              " \n"
              "Pour information, tout deplacement d'une station coute 1 unite.\n"
              "Toute correspondance durant le trajet coute 4 unites.\n"
              " \n");
    EXPECT_EQ(ReportText(net.stations, a, a, net.RouteOf("A", "A")),
              " \nVous partez de A.\nVous allez a A.\n \n"
              "Le trajet que nous vous proposons passe par 1 stations.\n \n"
              "Vous empruntez les lignes: \n"
              "Veuillez consulter le plan s'il vous plait.\n \n"
              "Le cout de ce trajet est de 0 unites.\n \n"
              "Pour information, tout deplacement d'une station coute 1 unite.\n"
              "Toute correspondance durant le trajet coute 4 unites.\n \n");
    EXPECT_EQ(ReportText(net.stations, a, z, net.RouteOf("A", "Z")), "Aucun itineraire ne mene de A a Z\n");
}

TEST(Metro4Plan, ThePanelAndTheMarks) {
    Network net(kNet);
    auto has = [](const std::vector<Mark>& marks, int x, int y, const std::string& text, Mark::Colour c) {
        for (const Mark& m : marks)
            if (m.kind == Mark::Text && m.x == x && m.y == y && m.text == text && m.colour == c) return true;
        return false;
    };
    std::vector<Mark> plan = RoutePlan(net.stations, net.RouteOf("A", "F"));
    EXPECT_TRUE(has(plan, 1083, 40, "1:E", Mark::Black));
    EXPECT_TRUE(has(plan, 993, 60, "A", Mark::Black));
    EXPECT_TRUE(has(plan, 980, 80, "B", Mark::Black));
    EXPECT_TRUE(has(plan, 980, 100, "Changez a", Mark::Red));
    EXPECT_TRUE(has(plan, 1055, 100, "C", Mark::Black));
    EXPECT_TRUE(has(plan, 457, 900 - 10, "C", Mark::Black));   // on the map: (450 + 7, 900 - 10)
    EXPECT_TRUE(has(plan, 980, 120, "F", Mark::Black));        // row 20 * 4 + 40
    EXPECT_EQ(std::count_if(plan.begin(), plan.end(), [](const Mark& m) { return m.kind == Mark::Dot; }), 4);

    // One station: no line to take, the station on the first row.
    std::vector<Mark> alone = RoutePlan(net.stations, net.RouteOf("A", "A"));
    EXPECT_FALSE(has(alone, 980, 40, "Prenez la ligne", Mark::Red));
    EXPECT_TRUE(has(alone, 980, 60, "A", Mark::Black));
    EXPECT_TRUE(RoutePlan(net.stations, net.RouteOf("A", "Z")).empty());
}

TEST(Metro4Plan, TerminiLabelledLeftUpToXFiveHundred) {
    Network net("12:E:West:500:500\n12:E:East:501:300\n12:E:Mid:300:400\n");
    std::vector<Mark> lines = TerminusLineLabels(net.stations, net.names);
    ASSERT_EQ(lines.size(), 1u);   // only the block's first station; y = 400 would get none
    EXPECT_EQ(lines[0].x, 750 - 9 * 2 - 47);
    EXPECT_EQ(lines[0].y, 300 - 20);
    std::vector<Mark> names = TerminusStationLabels(net.stations);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].x, 750 - 45);
    EXPECT_EQ(LineColourIndex(20), 20);
    EXPECT_EQ(LineColourIndex(23), 2);
}

TEST(Metro4Plan, ALinkIsDrawnInTheColourOfItsLastListedLine) {
    // Drawn once per label, the last colour would end on top: that one is drawn.
    const std::unordered_map<std::string, int> numbers = LineNumbers({"1", "2", "3", "1"});
    struct Case {
        Texts labels;
        int line;
    } cases[] = {
        {{"1:E"}, 0},
        {{"1:E", "2:E"}, 1},
        {{"3:E", "9:E"}, 2},   // line 9 is not listed: not drawn
        {{"2:E", "1:E"}, 0},   // a name listed twice takes its first number
        {{":E"}, -1},          // an empty line name is never listed
        {{}, -1},
    };
    for (const Case& c : cases) {
        Cell cell;
        for (const std::string& label : c.labels) cell.labels.push_back(std::make_shared<const std::string>(label));
        cell.labelCount = static_cast<int>(c.labels.size());
        EXPECT_EQ(LinkLine(cell, numbers), c.line) << ::testing::PrintToString(c.labels);
    }
}

TEST(Metro4Nearest, UntruncatedPointsFirstOfEqualOnes) {
    Network net("1:E:A:100.3:600:5:6\n1:E:B:120:600:5:6\n");   // (150.45, 150) and (180, 150)
    EXPECT_EQ(NearestStation(net.stations, 165, 150), 0);
    EXPECT_EQ(NearestStation(net.stations, 166, 150), 1);
}
