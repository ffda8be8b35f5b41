// The search, and what a route prints and draws, on small networks built by hand.
#include <gtest/gtest.h>

#include "route_plan.h"
#include "search.h"

namespace {

// A network of named stations placed 100 pixels apart on a row.
struct Net {
    StationTables stations{16};
    Reseau reseau;

    explicit Net(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            int i = stations.count++;
            stations.nom_station[i] = name;
            stations.coordx_station[i] = 100 + 100 * i;
            stations.coordy_station[i] = 300;
        }
        reseau.Init(stations.count);
    }
    int operator[](const std::string& name) const { return StationIndex(stations.nom_station, name, stations.count); }
    void Link(const char* from, const char* to, double minutes, const char* line) {
        Edge e;
        e.temps = minutes;
        e.ligne = line;
        e.sens = "sens";
        reseau.Set((*this)[from], (*this)[to], e);
    }
    std::vector<std::string> Route(const char* from, const char* to, bool* found = nullptr) {
        std::vector<int> pred;
        bool ok = Dijkstra((*this)[from], (*this)[to], stations.count, reseau, pred);
        if (found) *found = ok;
        std::vector<std::string> names;
        for (int s : RouteBack((*this)[from], (*this)[to], pred)) names.push_back(stations.nom_station[s]);
        return names;
    }
    double Cost(const char* from, const char* to) {
        std::vector<int> pred;
        std::vector<double> cost;
        Search((*this)[from], (*this)[to], stations.count, reseau, pred, &cost);
        return cost[(*this)[to]];
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST(Metro1Dijkstra, OneLineRouteBeatsCheaperLinksWithAChange) {
    Net net({"A", "B", "C", "D"});
    // Line 1 takes 12 minutes in two links; the shortcut by line 2 then line 3
    // takes 4 minutes of travel but one change of 10.
    net.Link("A", "B", 6, "1");
    net.Link("B", "D", 6, "1");
    net.Link("A", "C", 2, "2");
    net.Link("C", "D", 2, "3");
    EXPECT_EQ(net.Route("A", "D"), (Names{"D", "B", "A"}));
    EXPECT_EQ(net.Cost("A", "D"), 12);
    // Once the one-line route costs more than travel plus change, the change wins.
    net.Link("B", "D", 9, "1");
    EXPECT_EQ(net.Route("A", "D"), (Names{"D", "C", "A"}));
    EXPECT_EQ(net.Cost("A", "D"), 14);
}

TEST(Metro1Dijkstra, DepartureLinksCarryNoChangeFee) {
    Net net({"A", "B", "C"});
    net.Link("A", "B", 3, "4");
    net.Link("B", "C", 3, "4");
    EXPECT_EQ(net.Cost("A", "C"), 6);
    net.Link("B", "C", 3, "5");
    EXPECT_EQ(net.Cost("A", "C"), 16);
}

TEST(Metro1Dijkstra, TiesGoToTheFirstStationSettled) {
    // Two routes of equal cost: the first of equal minima (lowest number) is
    // settled first and becomes the predecessor.
    Net net({"A", "B", "C", "D"});
    net.Link("A", "B", 2, "1");
    net.Link("A", "C", 2, "1");
    net.Link("B", "D", 2, "1");
    net.Link("C", "D", 2, "1");
    EXPECT_EQ(net.Route("A", "D"), (Names{"D", "B", "A"}));
    Net swapped({"A", "C", "B", "D"});
    swapped.Link("A", "B", 2, "1");
    swapped.Link("A", "C", 2, "1");
    swapped.Link("B", "D", 2, "1");
    swapped.Link("C", "D", 2, "1");
    EXPECT_EQ(swapped.Route("A", "D"), (Names{"D", "C", "A"}));
}

TEST(Metro1Dijkstra, NoRouteWhenUnreachableOrOnlyThroughLinksOfZero) {
    Net net({"A", "B", "C", "D"});
    net.Link("A", "B", 3, "1");
    net.Link("C", "A", 3, "1");   // one way: A cannot reach C
    net.Link("B", "D", 0, "1");   // a link of 0 is drawn but never followed
    bool found = true;
    EXPECT_EQ(net.Route("A", "C", &found), Names{});
    EXPECT_FALSE(found);
    EXPECT_EQ(net.Route("A", "D", &found), Names{});
    EXPECT_FALSE(found);
    EXPECT_EQ(net.Route("C", "B", &found), (Names{"B", "A", "C"}));
    EXPECT_TRUE(found);
}

TEST(Metro1Dijkstra, DepartureEqualToArrivalIsTheDepartureAlone) {
    Net net({"A", "B"});
    net.Link("A", "B", 3, "1");
    bool found = false;
    EXPECT_EQ(net.Route("B", "B", &found), (Names{"B"}));
    EXPECT_TRUE(found);
    std::vector<int> route{net["B"]};
    EXPECT_EQ(RouteLines(route, net.stations, net.reseau), (Names{"B  A pied"}));
    std::vector<RouteMark> marks = PlanRouteDrawing(route, net.stations, net.reseau);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].kind, RouteMark::Circle);
    EXPECT_EQ(marks[1].kind, RouteMark::Name);
    EXPECT_EQ(marks[1].text, "B");
    EXPECT_EQ(marks[1].y, 300);   // no upward offset at the departure
}

TEST(Metro1RouteBack, RefusesChainsThatDoNotReachTheDeparture) {
    EXPECT_EQ(RouteBack(0, 2, {0, 0, 1}), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(RouteBack(0, 2, {0, kNoPredecessor, 1}), std::vector<int>{});
    EXPECT_EQ(RouteBack(0, 2, {0, 2, 1}), std::vector<int>{});   // a loop
}

TEST(Metro1RoutePlan, ConsoleLinesAndMarksOfARouteWithAChange) {
    Net net({"A", "B", "C", "D"});
    net.Link("A", "B", 2, "1");
    net.Link("B", "C", 2, "1");
    net.Link("C", "D", 2, "7bis");
    std::vector<int> pred;
    ASSERT_TRUE(Dijkstra(net["A"], net["D"], net.stations.count, net.reseau, pred));
    std::vector<int> route = RouteBack(net["A"], net["D"], pred);
    EXPECT_EQ(RouteLines(route, net.stations, net.reseau), (Names{"D  7bis", "C  1", "B  1", "A  A pied"}));
    EXPECT_EQ(RouteCost(route, net.reseau), 16);

    std::vector<RouteMark> marks = PlanRouteDrawing(route, net.stations, net.reseau);
    std::vector<std::string> seen;
    for (const RouteMark& m : marks) {
        const char* kind = m.kind == RouteMark::Circle ? "o" : m.kind == RouteMark::Name ? "name " : "line ";
        seen.push_back(kind + m.text);
    }
    // The arrival is named; C is named because the route changes line there; B is not.
    EXPECT_EQ(seen, (Names{"o", "name D", "line 7bis", "o", "name C", "line 1", "o", "line 1", "o", "name A"}));
    int d = net["D"];
    EXPECT_EQ(marks[1].x, net.stations.coordx_station[d] + 20);
    EXPECT_EQ(marks[1].y, net.stations.coordy_station[d] - 20);
    EXPECT_EQ(marks[2].x, net.stations.coordx_station[d] - 20);
    EXPECT_EQ(marks[2].y, net.stations.coordy_station[d]);
}

TEST(Metro1RoutePlan, NearestStationFirstOfEqualOnesAndNoneWithoutStations) {
    Net net({"A", "B", "C"});   // at x = 100, 200, 300 on row 300
    EXPECT_EQ(NearestStation(net.stations, 190, 310), net["B"]);
    EXPECT_EQ(NearestStation(net.stations, 150, 300), net["A"]);   // equally near A and B
    EXPECT_EQ(NearestStation(net.stations, -5000, 9000), net["A"]);
    StationTables none;
    EXPECT_EQ(NearestStation(none, 10, 10), -1);
}
