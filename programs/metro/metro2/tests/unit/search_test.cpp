// The search and what is printed once the route is known.
#include <gtest/gtest.h>

#include "network_fixture.h"

namespace {

// Line 1 runs A-B-C-D both ways; line 2 runs B-E-D both ways; line 3 runs D-F.
const char* const kNet =
    "1:E:A:100:600:5:6\n1:E:B:120:600:5:6\n1:E:C:140:600:5:6\n1:E:D:160:600:5:6\n"
    "# ligne 2\n"
    "2:Sud:B:120:600:5:6\n2:Sud:E:130:580:5:6\n2:Sud:D:160:600:5:6\n"
    "3:Est:D:160:600:5:6\n3:Est:F:180:600:5:6\n";

}  // namespace

TEST(Metro2Search, CostsAreLinksPlusFiveForEachChange) {
    Network net(kNet);
    struct Case {
        const char *from, *to;
        double cost;
    } cases[] = {
        {"A", "B", 1},  {"A", "D", 3},   // line 1 all the way
        {"A", "E", 7},                   // one change at B
        {"E", "D", 1},  {"E", "F", 7},   // the departure's own links carry no fee
        {"F", "A", 9},                   // 3 then 1: one change
        {"A", "A", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(net.Cost(c.from, c.to), c.cost) << c.from << " -> " << c.to;
}

TEST(Metro2Search, TiesGoToTheLowestSlot) {
    // B to D: by C (line 1) or by E (line 2), both two links without a change.
    // C is slot 2 and E slot 4, so C is settled first and D is reached from it.
    Network net(kNet);
    std::vector<int> pred;
    EXPECT_EQ(net.Cost("B", "D", &pred), 2);
    EXPECT_EQ(pred[net.Index("D")], net.Index("C"));
}

TEST(Metro2Search, UnreachableArrival) {
    Network net(std::string(kNet) + "5:O:X:300:300:5:6\n5:O:Y:310:300:5:6\n");
    std::vector<int> pred;
    EXPECT_EQ(net.Cost("A", "X", &pred), -1);
    EXPECT_EQ(pred[net.Index("X")], kNoPredecessor);
    EXPECT_FALSE(HasRoute(net.Index("A"), net.Index("X"), pred));
}

TEST(Metro2Report, WhatOneCyclePrintsToTheByte) {
    Network net(std::string(kNet) + "5:O:X:300:300:5:6\n5:O:Y:310:300:5:6\n");
    auto report = [&](const char* from, const char* to) {
        std::vector<int> pred;
        net.Cost(from, to, &pred);
        return RouteReport(net.stations, net.lignes, net.Index(from), net.Index(to), pred);
    };
    EXPECT_EQ(report("A", "E"),
              "Votre intineraire a l'envers:\n"
              "  E  2  B  1  A\n"
              "Bon voyage en compagnie de la RATP! A tres bientot!\n"
              "cliquez pour recommencer (clic droit pour arreter)\n");
    EXPECT_EQ(report("C", "C"),
              "Votre intineraire a l'envers:\n"
              "  C\n"
              "Bon voyage en compagnie de la RATP! A tres bientot!\n"
              "cliquez pour recommencer (clic droit pour arreter)\n");
    EXPECT_EQ(report("A", "Y"),
              "Aucun itineraire ne mene de A a Y\n"
              "Bon voyage en compagnie de la RATP! A tres bientot!\n"
              "cliquez pour recommencer (clic droit pour arreter)\n");
}

TEST(Metro2Nearest, FilledSlotsOnlyFirstOfEqualOnes) {
    Network net("1:E:A:120:650:5:6\n1:E:B:140:650:5:6\n");   // window points (100, 100) and (120, 100)
    EXPECT_EQ(NearestStation(net.stations, 101, 100), 0);
    EXPECT_EQ(NearestStation(net.stations, 110, 100), 0);   // equally near: the first
    EXPECT_EQ(NearestStation(net.stations, 119, 130), 1);
    Network empty("");
    EXPECT_EQ(NearestStation(empty.stations, 10, 10), 0);
}
