// The generated Paris network, read as metro5 reads it.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "network.h"
#include "search.h"

namespace {

// Loaded once on first use and never freed, shared by every test; a failed load is reported by the
// first test that calls it.
const Network& Paris() {
    static Network* net = [] {
        std::string path = std::string(VANTOR_RUN_DIR) + "/metrographQD.txt";
        std::ifstream first(path), second(path);
        Network* n = new Network();
        std::vector<LinkStroke> strokes;
        EXPECT_EQ(LoadNetwork(first, second, *n, strokes), LoadResult::Ok);
        return n;
    }();
    return *net;
}

// Counts leading placed slots, stopping at the first unplaced one; the stations fill slots from 0,
// so this is the station count when every one is placed.
int StationCount(const Network& net) {
    int n = 0;
    while (n < kSlots && IsPlaced(net.stations[n])) n++;
    return n;
}

// Breadth-first link counts over kLink weights only; -1 marks a slot never reached.
std::vector<int> LinkCounts(const Network& net, int dep) {
    std::vector<int> hops(kSlots, -1);
    std::deque<int> queue{dep};
    hops[dep] = 0;
    while (!queue.empty()) {
        int s = queue.front();
        queue.pop_front();
        for (int t = 0; t < kSlots; t++)
            if (net.Weight(s, t) == kLink && hops[t] < 0) {
                hops[t] = hops[s] + 1;
                queue.push_back(t);
            }
    }
    return hops;
}

}  // namespace

TEST(Metro5ParisNetwork, EveryStationPlacedInsideTheWindow) {
    const Network& net = Paris();
    int n = StationCount(net);
    ASSERT_GT(n, 300);
    EXPECT_EQ(net.stations[n].nom, "zero");
    for (int i = 0; i < n; i++) {
        const Station& s = net.stations[i];
        // Keeping 4 pixels inside each edge lets the 9-pixel dot, drawn 4 pixels up and left, stay
        // within the 900-pixel window.
        EXPECT_TRUE(WindowX(s) > 4 && WindowX(s) < 896 && WindowY(s) > 4 && WindowY(s) < 896) << s.nom;
    }
}

TEST(Metro5ParisNetwork, FromEveryDepartureEachCostIsTheLinkCount) {
    const Network& net = Paris();
    int n = StationCount(net);
    for (int dep = 0; dep < n; dep++) {
        std::vector<int> cost, pred;
        Search(net, dep, cost, pred);
        std::vector<int> hops = LinkCounts(net, dep);
        for (int arr = 0; arr < n; arr++) {
            if (arr == dep) continue;
            // Every other station must be reachable, and Search's cost must equal the
            // breadth-first count.
            ASSERT_GT(hops[arr], 0) << net.stations[dep].nom << " -> " << net.stations[arr].nom;
            ASSERT_EQ(cost[arr], hops[arr]) << net.stations[dep].nom << " -> " << net.stations[arr].nom;
        }
    }
}
