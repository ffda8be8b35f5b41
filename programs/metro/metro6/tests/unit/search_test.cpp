// The search and the route it gives.
#include <gtest/gtest.h>

#include "network_fixture.h"

namespace {

// Line 1: A -> B -> C -> D; line 2: B -> E -> D; X alone.
const char* const kNet =
    "1:E:A:100:100\n1:E:B:200:100\n1:E:C:300:100\n1:E:D:400:100\n"
    "2:S:B:200:100\n2:S:E:250:50\n2:S:D:400:100\n"
    "3:S:X:500:500\n";

}  // namespace

TEST(Metro6Search, LinksWeighTwoAndTiesGoToTheLowestNumber) {
    Loaded l(kNet);
    std::vector<int> cost, pred;
    // In name order the stations are A, B, C, D, E, X; from B, D costs 4 through C or E, and C,
    // numbered lower, is settled first, so E's equal cost does not replace it.
    Search(l.weights, l.Index("B"), cost, pred);
    EXPECT_EQ(cost[l.Index("C")], 2);
    EXPECT_EQ(cost[l.Index("D")], 4);
    EXPECT_EQ(pred[l.Index("D")], l.Index("C"));   // C before E
    EXPECT_EQ(cost[l.Index("A")], kNoLink);
    EXPECT_EQ(pred[l.Index("A")], kNoPredecessor);
    EXPECT_EQ(cost[l.Index("B")], 0);
}

TEST(Metro6Search, TheRouteAfterTheDeparture) {
    Loaded l(kNet);
    int a = l.Index("A"), b = l.Index("B"), c = l.Index("C"), d = l.Index("D"), x = l.Index("X");
    std::vector<int> cost, pred;
    Search(l.weights, a, cost, pred);
    bool found;
    // The route leaves out the departure.
    EXPECT_EQ(RouteAfterDeparture(pred, a, d, found), (std::vector<int>{b, c, d}));
    EXPECT_TRUE(found);
    EXPECT_EQ(RouteAfterDeparture(pred, a, a, found), (std::vector<int>{a}));   // the station once
    EXPECT_TRUE(found);
    // X has no links, so pred holds no chain to it.
    EXPECT_TRUE(RouteAfterDeparture(pred, a, x, found).empty());
    EXPECT_FALSE(found);
    EXPECT_EQ(NoRouteLine(l.stations, a, x), "Aucun itineraire ne mene de A a X");
}
