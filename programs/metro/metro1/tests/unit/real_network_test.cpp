// The generated Paris network, read as metro1 reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "network_reader.h"
#include "route_plan.h"
#include "search.h"

namespace {

// All tests share one network, read once per suite into static members.
class Metro1ParisNetwork : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream file(std::string(VANTOR_RUN_DIR) + "/metrographQA.txt");
        ASSERT_TRUE(file.is_open()) << "the build generates metrographQA.txt into the run directory";
        stations_ = new StationTables();
        std::ostringstream report;
        ReadStations(file, *stations_, report);
        // Kept so that the first test can check that the reader reported nothing.
        problems_ = report.str();
        reseau_ = new Reseau();
        reseau_->Init(stations_->count);
        // Rewinds for the second pass, which reads the links.
        file.clear();
        file.seekg(0);
        BuildNetwork(5.0, stations_->nom_station, file, *reseau_, stations_->count);
    }
    static void TearDownTestSuite() {
        delete stations_;
        delete reseau_;
    }

    int Index(const std::string& name) {
        // An unknown name fails the test but still returns the negative index.
        int i = StationIndex(stations_->nom_station, name, stations_->count);
        EXPECT_GE(i, 0) << name;
        return i;
    }
    // The route from one station to another, in travel order, with its cost.
    std::vector<int> Route(const std::string& from, const std::string& to, double* cost = nullptr) {
        std::vector<int> pred;
        // RouteBack lists the stops from arrival back to departure, so the result is reversed into
        // travel order.
        EXPECT_TRUE(Dijkstra(Index(from), Index(to), stations_->count, *reseau_, pred)) << from << " -> " << to;
        std::vector<int> back = RouteBack(Index(from), Index(to), pred);
        if (cost) *cost = RouteCost(back, *reseau_);
        return std::vector<int>(back.rbegin(), back.rend());
    }
    std::set<std::string> LinesOf(const std::vector<int>& route) {
        std::set<std::string> lines;
        // The set drops repeats, so one element means the route never changes line.
        for (size_t i = 0; i + 1 < route.size(); i++) lines.insert(reseau_->At(route[i], route[i + 1]).ligne);
        return lines;
    }
    // Minutes from one station to another riding one line, following its links.
    double AlongLine(const std::vector<std::string>& stops, const std::string& line) {
        double total = 0;
        for (size_t i = 0; i + 1 < stops.size(); i++) {
            const Edge& e = reseau_->At(Index(stops[i]), Index(stops[i + 1]));
            // Each consecutive pair must be linked on the named line, and its minutes add up.
            EXPECT_EQ(e.ligne, line) << stops[i] << " -> " << stops[i + 1];
            total += e.temps;
        }
        return total;
    }

    static StationTables* stations_;
    static Reseau* reseau_;
    static std::string problems_;
};

StationTables* Metro1ParisNetwork::stations_ = nullptr;
Reseau* Metro1ParisNetwork::reseau_ = nullptr;
std::string Metro1ParisNetwork::problems_;

}  // namespace

TEST_F(Metro1ParisNetwork, ReadsEveryStationInsideTheWindowAndClearOfTheLogo) {
    EXPECT_EQ(problems_, "");
    // The station count must exceed 300 and stay below kStationCapacity.
    EXPECT_GT(stations_->count, 300);
    EXPECT_LT(stations_->count, kStationCapacity);
    // The logo's size, from its BMP header.
    std::ifstream logo(std::string(VANTOR_RUN_DIR) + "/logo.bmp", std::ios::binary);
    ASSERT_TRUE(logo.is_open());
    unsigned char header[26];
    logo.read(reinterpret_cast<char*>(header), sizeof header);
    // A BMP header holds the width at byte 18 and the height at byte 22, little-endian; only their
    // low 16 bits are read here.
    int logoW = header[18] | header[19] << 8, logoH = header[22] | header[23] << 8;
    EXPECT_GT(logoW, 0);
    for (int i = 0; i < stations_->count; i++) {
        int x = stations_->coordx_station[i], y = stations_->coordy_station[i];
        // With integers this means x in 16..994 and y in 6..944.
        EXPECT_TRUE(x > 10 + 5 && x < 1000 - 5 && y > 5 && y < 950 - 5) << stations_->nom_station[i];
        // The logo's box is widened by 8 on every side; with a logo 100 wide, x in 3..117 counts
        // as under it.
        bool underLogo = x > 10 - 8 && x < 10 + logoW + 8 && y > 10 - 8 && y < 10 + logoH + 8;
        EXPECT_FALSE(underLogo) << stations_->nom_station[i];
    }
}

TEST_F(Metro1ParisNetwork, EveryStationReachesEveryOther) {
    int n = stations_->count;
    for (int dep = 0; dep < n; dep++) {
        std::vector<int> pred;
        // An arrival of -1 lets one search from dep serve every arrival checked below.
        ASSERT_TRUE(Search(dep, -1, n, *reseau_, pred, nullptr));
        for (int arr = 0; arr < n; arr++)
            ASSERT_FALSE(RouteBack(dep, arr, pred).empty())
                << stations_->nom_station[dep] << " -> " << stations_->nom_station[arr];
    }
}

TEST_F(Metro1ParisNetwork, NationToEtoileByLineOneOrTwoWithoutChange) {
    double cost = 0;
    std::vector<int> route = Route("Nation", "Charles de Gaulle - Etoile", &cost);
    std::set<std::string> lines = LinesOf(route);
    ASSERT_EQ(lines.size(), 1u);
    std::string line = *lines.begin();
    EXPECT_TRUE(line == "1" || line == "2") << line;
    double byOne = AlongLine({"Nation", "Reuilly - Diderot", "Gare de Lyon", "Bastille", "Saint-Paul",
                              "Hotel de Ville", "Chatelet", "Louvre - Rivoli", "Palais Royal - Musee du Louvre",
                              "Tuileries", "Concorde", "Champs-Elysees - Clemenceau", "Franklin D. Roosevelt",
                              "George V", "Charles de Gaulle - Etoile"},
                             "1");
    double byTwo = AlongLine({"Nation", "Avron", "Alexandre Dumas", "Philippe Auguste", "Pere Lachaise",
                              "Menilmontant", "Couronnes", "Belleville", "Colonel Fabien", "Jaures", "Stalingrad",
                              "La Chapelle", "Barbes - Rochechouart", "Anvers", "Pigalle", "Blanche",
                              "Place de Clichy", "Rome", "Villiers", "Monceau", "Courcelles", "Ternes",
                              "Charles de Gaulle - Etoile"},
                             "2");
    // The route found must cost exactly the cheaper of the two one-line rides.
    EXPECT_EQ(cost, std::min(byOne, byTwo));
    EXPECT_EQ(cost, line == "1" ? byOne : byTwo);
}

TEST_F(Metro1ParisNetwork, RoutesATravellerWouldRecognise) {
    // Chatelet to Orly airport: line 14 all the way.
    EXPECT_EQ(LinesOf(Route("Chatelet", "Aeroport d'Orly")), (std::set<std::string>{"14"}));
    // La Defense to Vincennes: line 1 end to end.
    std::vector<int> one = Route("La Defense", "Chateau de Vincennes");
    EXPECT_EQ(LinesOf(one), (std::set<std::string>{"1"}));
    // 25 stations, counting both ends.
    EXPECT_EQ(one.size(), 25u);
    // Bagneux to Porte de Clignancourt: line 4 end to end.
    EXPECT_EQ(LinesOf(Route("Bagneux - Lucie Aubrac", "Porte de Clignancourt")), (std::set<std::string>{"4"}));
    // From the Ivry branch of line 7 to its Villejuif branch: back to the fork, one line.
    std::vector<int> fork = Route("Porte d'Ivry", "Le Kremlin-Bicetre");
    EXPECT_EQ(LinesOf(fork), (std::set<std::string>{"7"}));
    // Going from one branch to the other must pass through the fork at Maison Blanche.
    EXPECT_NE(std::find(fork.begin(), fork.end(), Index("Maison Blanche")), fork.end());
}

TEST_F(Metro1ParisNetwork, OneWaySectionsAreRiddenTheWayTrainsRun) {
    // Line 10 at Auteuil: from Chardon Lagache trains run east only, then west
    // again by Eglise d'Auteuil.
    std::vector<int> loop = Route("Chardon Lagache", "Eglise d'Auteuil");
    std::vector<int> expected{Index("Chardon Lagache"), Index("Mirabeau"), Index("Javel - Andre Citroen"),
                              Index("Eglise d'Auteuil")};
    // The route follows the one-way loop east by Mirabeau and Javel, rather than a direct way
    // back.
    EXPECT_EQ(loop, expected);
    // Line 7bis: Danube is served on the way back to Louis Blanc only.
    EXPECT_EQ(reseau_->At(Index("Pre Saint-Gervais"), Index("Danube")).ligne, "7bis");
    // The reverse link has no time, so the search cannot ride it.
    EXPECT_EQ(reseau_->At(Index("Danube"), Index("Pre Saint-Gervais")).temps, kNoLink);
}
