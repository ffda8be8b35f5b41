// The generated Paris network, read as metro2 reads it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "network_fixture.h"

namespace {

std::string ReadRunFile(const char* name) {
    // Reads the whole file into one string.
    std::ifstream file(std::string(VANTOR_RUN_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const Network& Paris() {
    // Built once on first use and kept for the rest of the run, so every test shares one reading
    // of the file.
    static const Network* net = new Network(ReadRunFile("metrographQB.txt"));
    return *net;
}

}  // namespace

TEST(Metro2ParisNetwork, EveryStationInsideTheWindow) {
    const Network& net = Paris();
    ASSERT_EQ(net.loaded, LoadResult::Ok);
    ASSERT_GT(net.ns, 300);
    // Slots 0 to ns are the filled ones; each must fall strictly between 4 and 596 on both window
    // axes.
    for (int i = 0; i <= net.ns; i++) {
        const Station& s = net.stations[i];
        EXPECT_TRUE(WindowX(s) > 4 && WindowX(s) < 596 && WindowY(s) > 4 && WindowY(s) < 596) << s.nom;
    }
}

TEST(Metro2ParisNetwork, SampledRoutesFollowLinksAndCostStopsPlusChanges) {
    const Network& net = Paris();
    int n = net.ns + 1;
    for (int dep = 0; dep < n; dep += 7) {
        std::vector<int> pred;
        std::vector<double> cost;
        // With arr = -1 every reachable slot is settled, so one search serves all sampled arrivals
        // of this departure.
        ASSERT_TRUE(Dijkstra(dep, -1, net.lignes, net.poids, pred, &cost));
        for (int arr = 0; arr < n; arr += 5) {
            if (arr == dep) continue;
            ASSERT_TRUE(HasRoute(dep, arr, pred)) << net.stations[dep].nom << " -> " << net.stations[arr].nom;
            std::vector<int> back = RouteBack(dep, arr, pred);
            int links = static_cast<int>(back.size()) - 1;
            // back runs from the arrival to the departure, so each link is checked from back[k +
            // 1] to back[k].
            for (int k = 0; k < links; k++) ASSERT_EQ(net.poids.At(back[k + 1], back[k]), 1);
            // Cost less links is what changes added: 12 links at cost 17 leave 5, one change.
            int extra = static_cast<int>(cost[arr]) - links;
            EXPECT_TRUE(extra >= 0 && extra % kChangeCost == 0) << net.stations[arr].nom << " " << cost[arr];
        }
    }
}

TEST(Metro2ParisNetwork, LaDefenseToVincennesRidesLineOneAlone) {
    const Network& net = Paris();
    std::vector<int> pred;
    EXPECT_EQ(net.Cost("La Defense", "Chateau de Vincennes", &pred), 24);
    std::vector<int> back = RouteBack(net.Index("La Defense"), net.Index("Chateau de Vincennes"), pred);
    ASSERT_EQ(back.size(), 25u);
    for (size_t k = 0; k + 1 < back.size(); k++) EXPECT_EQ(net.lignes.At(back[k], back[k + 1]), 1);
}
