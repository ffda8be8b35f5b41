// The search and what it prints.
#include <gtest/gtest.h>

#include "network_fixture.h"

namespace {

// Line 1: A -> B -> C -> D; line 2: B -> E -> D; X alone.
const char* const kNet =
    "1:E:A:100:100\n1:E:B:200:100\n1:E:C:300:100\n1:E:D:400:100\n"
    "# ligne 2\n"
    "2:S:B:200:100\n2:S:E:250:50\n2:S:D:400:100\n"
    "3:S:X:500:500\n";

}  // namespace

TEST(Metro5Search, CostsCountLinksAndTiesGoToTheLowestSlot) {
    Loaded l(kNet);
    std::vector<int> cost, pred;
    Search(*l.net, l.Index("B"), cost, pred);
    EXPECT_EQ(cost[l.Index("C")], 1);
    EXPECT_EQ(cost[l.Index("D")], 2);
    EXPECT_EQ(pred[l.Index("D")], l.Index("C"));   // C (slot 2) before E (slot 4)
    EXPECT_EQ(cost[l.Index("A")], kNoLink);
    EXPECT_EQ(pred[l.Index("A")], kNoPredecessor);
    EXPECT_EQ(SelectMin({5, 2, 9, 2}, {1, 2, 3}), 1);
    EXPECT_EQ(SelectMin({5, kNoLink, 9, kNoLink}, {1, 3}), 1);
}

TEST(Metro5Search, RoutesAndTheirConsoleText) {
    Loaded l(kNet);
    int a = l.Index("A"), b = l.Index("B"), e = l.Index("E"), d = l.Index("D"), x = l.Index("X");
    struct Case {
        int dep, arr;
        std::vector<int> route;
        std::string console;
    } cases[] = {
        {a, d, {a, b, l.Index("C"), d}, " \nvotre chemin...\n"},
        {b, e, {b, e}, " \nvotre chemin...\n"},
        // The departure as arrival has no predecessor: "erreur", and the slot twice.
        {e, e, {e, e}, " \nerreurvotre chemin...\n"},
        // No route: the departure and the arrival.
        {a, x, {a, x}, " \nerreurvotre chemin...\n"},
    };
    for (const Case& c : cases) {
        std::string console;
        EXPECT_EQ(Dijkstra(*l.net, c.dep, c.arr, console), c.route) << c.dep << " -> " << c.arr;
        EXPECT_EQ(console, c.console) << c.dep << " -> " << c.arr;
    }
}

TEST(Metro5Search, ABrokenChainKeepsThePartWalked) {
    std::vector<int> pred(kSlots, kNoPredecessor);
    pred[5] = 4;
    pred[4] = 3;   // 3 has none, and is not the departure 0
    std::string console;
    EXPECT_EQ(BuildPath(pred, 0, 5, console), (std::vector<int>{0, 3, 4, 5}));
    EXPECT_EQ(console, "erreur");
}
