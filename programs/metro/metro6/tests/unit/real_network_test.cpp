// The generated Paris network, read as metro6 reads it.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "network.h"
#include "search.h"

namespace {

// Reads metrographQE.txt from VANTOR_RUN_DIR in the same two passes as main.
struct Paris {
    std::vector<Station> stations;
    Weights weights{0};
    std::vector<LinkStroke> strokes;
    Paris() {
        std::string path = std::string(VANTOR_RUN_DIR) + "/metrographQE.txt";
        std::ifstream first(path), second(path);
        stations = ReadStations(first);
        weights = Weights(static_cast<int>(stations.size()));
        strokes = ReadLinks(second, stations, weights);
    }
};

// Built on first use and never deleted, so both tests share one reading of the file.
const Paris& Net() {
    static const Paris* p = new Paris();
    return *p;
}

}  // namespace

TEST(Metro6ParisNetwork, EveryStationInsideTheWindowAndSixteenColours) {
    const Paris& p = Net();
    ASSERT_GT(p.stations.size(), 300u);
    for (const Station& s : p.stations)
        EXPECT_TRUE(WindowX(s) > 4 && WindowX(s) < 1046 && WindowY(s) > 4 && WindowY(s) < 896) << s.nom;
    EXPECT_EQ(p.strokes.back().colour, 15);   // sixteen lines, one colour each
}

// A breadth-first count of kLink steps checks Search: every station must be reached from every
// departure, at a cost of kLink per step.
TEST(Metro6ParisNetwork, FromEveryDepartureEachCostIsTwiceTheLinkCount) {
    const Paris& p = Net();
    int n = p.weights.N();
    for (int dep = 0; dep < n; dep++) {
        std::vector<int> cost, pred;
        Search(p.weights, dep, cost, pred);
        std::vector<int> hops(n, -1);
        std::deque<int> queue{dep};
        hops[dep] = 0;
        while (!queue.empty()) {
            int s = queue.front();
            queue.pop_front();
            // Every t is tried with At, so each departure takes n squared lookups.
            for (int t = 0; t < n; t++)
                if (p.weights.At(s, t) == kLink && hops[t] < 0) {
                    hops[t] = hops[s] + 1;
                    queue.push_back(t);
                }
        }
        for (int arr = 0; arr < n; arr++) {
            ASSERT_GE(hops[arr], 0) << p.stations[dep].nom << " -> " << p.stations[arr].nom;
            ASSERT_EQ(cost[arr], 2 * hops[arr]) << p.stations[dep].nom << " -> " << p.stations[arr].nom;
        }
    }
}
