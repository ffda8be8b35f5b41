// The generated Paris network, read as metro4 reads it.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "map_plan.h"
#include "route.h"

namespace {

struct Paris {
    std::vector<std::string> names;
    std::vector<StationRecord> stations;
    Cells cells;
    Paris() {
        std::string path = std::string(VANTOR_RUN_DIR) + "/donnees_test2.txt";
        names = LoadLineNames(path);
        stations = LoadRecords(path);
        cells = BuildCells(stations);
    }
    int Index(const std::string& name) const {
        for (const StationRecord& s : stations)
            if (s.nom == name) return s.index;
        ADD_FAILURE() << name;
        return 0;
    }
};

const Paris& Net() {
    static const Paris* p = new Paris();
    return *p;
}

}  // namespace

TEST(Metro4ParisNetwork, LinesStationsAndPlaces) {
    const Paris& p = Net();
    EXPECT_EQ(p.names.size(), 16u);
    ASSERT_GT(p.stations.size(), 300u);
    for (const StationRecord& s : p.stations) {
        EXPECT_TRUE(PixelX(s.x) > 3 && PixelX(s.x) < 880 && PixelY(s.y) > 40 && PixelY(s.y) < 797) << s.nom;
        EXPECT_NE(s.premier, "Heure de premier passage inconnue");
    }
}

TEST(Metro4ParisNetwork, LaDefenseToVincennesRidesLineOneAlone) {
    const Paris& p = Net();
    Route r = BuildRoute(p.Index("La Defense"), p.Index("Chateau de Vincennes"), p.stations, p.cells);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.cost, 24);
    EXPECT_EQ(r.count, 25);
    for (const std::string& hop : r.hops) EXPECT_EQ(hop, "1:Chateau de Vincennes");
}

TEST(Metro4ParisNetwork, SampledRoutesFollowLinksAndCostLinksPlusChanges) {
    const Paris& p = Net();
    int n = static_cast<int>(p.stations.size());
    for (int dep = 0; dep < n; dep += 17)
        for (int arr = 0; arr < n; arr += 7) {
            if (arr == dep) continue;
            Route r = BuildRoute(dep, arr, p.stations, p.cells);
            ASSERT_TRUE(r.found) << p.stations[dep].nom << " -> " << p.stations[arr].nom;
            ASSERT_EQ(r.stations.front(), dep);
            ASSERT_EQ(r.stations.back(), arr);
            int links = r.count - 1;
            for (int k = 0; k < links; k++) {
                const Cell& cell = p.cells.At(r.stations[k], r.stations[k + 1]);
                ASSERT_EQ(cell.weight, kLinkWeight);
                ASSERT_TRUE(HasLabel(cell, r.hops[k]));
            }
            int extra = static_cast<int>(r.cost) - links;
            EXPECT_TRUE(extra >= 0 && extra % kChangeCost == 0) << p.stations[dep].nom << " -> "
                                                                 << p.stations[arr].nom << " " << r.cost;
        }
}

// The search keeps one cost per station and judges a change of line from the
// station it came from, so it proposes 38 from Porte de Pantin to Creteil -
// Prefecture, where line 5 to Bastille (12 links) then line 8 (16 links, one
// change) costs 32. The route proposed is the program's: it must not change.
TEST(Metro4ParisNetwork, TheSearchProposesARouteNotAlwaysTheCheapest) {
    const Paris& p = Net();
    Route r = BuildRoute(p.Index("Porte de Pantin"), p.Index("Creteil - Prefecture"), p.stations, p.cells);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.cost, 38);
}
