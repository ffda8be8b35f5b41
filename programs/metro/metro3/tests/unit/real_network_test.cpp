// The generated Paris network, read as metro3 reads it.
#include <gtest/gtest.h>

#include <deque>

#include "search.h"

namespace {

// The graph is built on the first call and the same one serves every test after it, so the large
// file is read only once.
const Graph& Paris() {
    static const Graph* g = new Graph(std::string(VANTOR_RUN_DIR) + "/metrographQC.txt");
    return *g;
}

// Links from dep to every station, breadth first; -1 for none.
std::vector<int> LinkCounts(const Graph& g, int dep) {
    // A count of -1 marks a station not yet reached; each station is set once, when first reached,
    // which in breadth first order is its smallest count.
    std::vector<int> hops(g.N(), -1);
    std::deque<int> queue{dep};
    hops[dep] = 0;
    while (!queue.empty()) {
        int s = queue.front();
        queue.pop_front();
        // Only links of weight 1 are followed and a station's own cell is skipped, so a hop here
        // is one link of the search.
        for (int t = 0; t < g.N(); t++)
            if (t != s && g.At(s, t) == 1 && hops[t] < 0) {
                hops[t] = hops[s] + 1;
                queue.push_back(t);
            }
    }
    return hops;
}

}  // namespace

TEST(Metro3ParisNetwork, EveryStationInsideTheWindow) {
    const Graph& g = Paris();
    ASSERT_GT(g.N(), 300);
    for (int i = 0; i < g.N(); i++) {
        const Station& s = g.StationAt(i);
        EXPECT_TRUE(s.x > 3 && s.x < 647 && WindowY(s, 750) > 3 && WindowY(s, 750) < 657) << s.nom;
    }
}

TEST(Metro3ParisNetwork, FromEveryDepartureEachCostIsTheLinkCount) {
    const Graph& g = Paris();
    for (int dep = 0; dep < g.N(); dep++) {
        std::vector<double> cost;
        std::vector<int> pred;
        Dijkstra(g, dep, cost, pred);
        // Breadth first counts give each expected cost without using Dijkstra.
        std::vector<int> hops = LinkCounts(g, dep);
        for (int arr = 0; arr < g.N(); arr++) {
            // Every station must be reachable from every other in this network.
            ASSERT_GE(hops[arr], 0) << g.StationAt(dep).nom << " -> " << g.StationAt(arr).nom;
            ASSERT_EQ(cost[arr], hops[arr]) << g.StationAt(dep).nom << " -> " << g.StationAt(arr).nom;
            // A route of k links lists k + 1 stations, both ends included.
            ASSERT_EQ(RouteList(pred, arr, dep).size(), static_cast<size_t>(hops[arr] + 1));
        }
    }
}
