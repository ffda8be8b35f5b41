// The search and what is printed after it.
#include <gtest/gtest.h>

#include "graph_fixture.h"
#include "search.h"

namespace {

// Line 1: A -> B -> C -> D; line 2: B -> E -> D; X alone.
const char* const kNet =
    "#\n1:E:A:100:100\n1:E:B:200:100\n1:E:C:300:100\n1:E:D:400:100\n"
    "#\n2:S:B:200:100\n2:S:E:250:50\n2:S:D:400:100\n"
    "#\n3:S:X:500:500\n";

// Builds the graph from the text and runs Dijkstra from the named station, filling cost and pred
// for lookups by name.
struct Searched {
    Graph g;
    std::vector<double> cost;
    std::vector<int> pred;
    Searched(const std::string& text, const std::string& from) : g(GraphOf(text)) {
        Dijkstra(g, g.IndexOf(from), cost, pred);
    }
    double Cost(const std::string& to) const { return cost[g.IndexOf(to)]; }
};

}  // namespace

TEST(Metro3Search, CostsCountLinksAndChangesAreFree) {
    Searched s(kNet, "A");
    EXPECT_EQ(s.Cost("A"), 0);
    EXPECT_EQ(s.Cost("B"), 1);
    // B is one station met on both lines, so A -> B -> E takes two links.
    EXPECT_EQ(s.Cost("E"), 2);   // a change at B costs nothing
    EXPECT_EQ(s.Cost("D"), 3);
    // X sits alone in its block, so it has no link either way; its cost stays kNoLink and it has
    // no predecessor.
    EXPECT_EQ(s.Cost("X"), kNoLink);
    EXPECT_EQ(s.pred[s.g.IndexOf("X")], -1);
}

TEST(Metro3Search, TiesGoToTheLowestNumber) {
    // B to D by C or by E, two links each: C (number 2) is settled before E (4).
    Searched s(kNet, "B");
    // Stations are numbered in name order: A 0, B 1, C 2, D 3, E 4, X 5. From B, C and E both cost
    // 1; C is settled first and gives D cost 2, so E's link to D finds nothing cheaper.
    EXPECT_EQ(s.pred[s.g.IndexOf("D")], s.g.IndexOf("C"));
    std::set<int> toVisit{1, 3, 4};
    // Stations 1, 3 and 4 all cost 2, so the lowest number, 1, wins; station 0 is not in toVisit.
    EXPECT_EQ(SelectMin({5, 2, 9, 2, 2}, 5, toVisit), 1);
    // When every candidate is unreached, kNoLink ties among them and 1 is returned; the zero costs
    // of stations 0 and 2 are ignored, as they are not in toVisit.
    EXPECT_EQ(SelectMin({0, kNoLink, 0, kNoLink}, 4, {1, 3}), 1);
}

TEST(Metro3Search, WhatIsPrintedToTheByte) {
    Searched s(kNet, "A");
    const Graph& g = s.g;
    EXPECT_EQ(ItineraryText(g, s.cost, s.pred, g.IndexOf("A"), g.IndexOf("E")),
              "Voici l''itineraire a suivre:\n\nA\nB\nE\n\nLe poids du chemin est: 2\n\n");
    EXPECT_EQ(ItineraryText(g, s.cost, s.pred, g.IndexOf("A"), g.IndexOf("A")),
              "Voici l''itineraire a suivre:\n\nA\n\nLe poids du chemin est: 0\n\n");
    // For an unreached arrival only the no-route line is printed, with no weight.
    EXPECT_EQ(ItineraryText(g, s.cost, s.pred, g.IndexOf("A"), g.IndexOf("X")),
              "Aucun itineraire ne mene de A a X\n\n");
    EXPECT_TRUE(RouteList(s.pred, g.IndexOf("X"), g.IndexOf("A")).empty());
    EXPECT_EQ(RouteList(s.pred, g.IndexOf("D"), g.IndexOf("A")),
              (std::vector<int>{g.IndexOf("A"), g.IndexOf("B"), g.IndexOf("C"), g.IndexOf("D")}));
}

TEST(Metro3Nearest, FirstOfEqualOnesAndStationZeroWhenNone) {
    Graph g = GraphOf(kNet);   // A (100, 650), B (200, 650)
    EXPECT_EQ(NearestStation(g, 101, 651, 750), g.IndexOf("A"));
    // The point lies 50 from A and 50 from B; the first of equal ones, A, is chosen.
    EXPECT_EQ(NearestStation(g, 150, 650, 750), g.IndexOf("A"));
    EXPECT_EQ(NearestStation(g, 199, 640, 750), g.IndexOf("B"));
    EXPECT_EQ(NearestStation(GraphOf(""), 5, 5, 750), 0);
}
