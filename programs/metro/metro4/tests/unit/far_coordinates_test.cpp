// Stations at the limits of an int and beyond: every mark metro4 works out for
// them stays on their side of the window, computed without overflow (the
// sanitizer build stops at any).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_plan.h"
#include "network_fixture.h"
#include "window_side.h"

namespace {

// Loin lies beyond the window's top left, Autre and Tres loin beyond its bottom
// right; Pres is on the map. Each far station opens a block: it is a terminus.
const char* const kFar =
    "#### ligne L\n"
    "L:E:Loin:-2147483648:2147483647:5h30:0h40\n"
    "L:E:Pres:300:400:5h31:0h41\n"
    "L:E:Autre:2147483647:-2147483648:5h32:0h42\n"
    "#### ligne A\n"
    "A:O:Autre:2147483647:-2147483648:5h30:0h40\n"
    "A:O:Pres:300:400:5h31:0h41\n"
    "#### ligne T\n"
    "T:N:Tres loin:1e300:-1e300:5h30:0h40\n"
    "T:N:Pres:300:400:5h31:0h41\n";

Side SideOf(int x, int y) { return ::SideOf(x, y, 1200, 800); }

Side SideOf(const Mark& m) { return SideOf(m.x, m.y); }

}  // namespace

TEST(Metro4FarStations, TerminusLabelsStayOnTheirStationsSide) {
    Network net(kFar);
    struct Want { std::string text; Side side; };
    const Want lines[] = {{"L", TopLeft}, {"A", BottomRight}, {"T", BottomRight}};
    std::vector<Mark> lineLabels = TerminusLineLabels(net.stations, net.names);
    ASSERT_EQ(lineLabels.size(), 3u);
    for (const Want& w : lines)
        for (const Mark& m : lineLabels) {
            if (m.text != w.text) continue;
            EXPECT_EQ(SideOf(m), w.side) << w.text << " at " << m.x << ", " << m.y;
        }

    const Want names[] = {{"Loin", TopLeft}, {"Autre", BottomRight}, {"Tres loin", BottomRight}};
    std::vector<Mark> nameLabels = TerminusStationLabels(net.stations);
    ASSERT_EQ(nameLabels.size(), 3u);
    for (const Want& w : names)
        for (const Mark& m : nameLabels) {
            if (m.text != w.text) continue;
            EXPECT_EQ(SideOf(m), w.side) << w.text << " at " << m.x << ", " << m.y;
        }

    // The black dot drawn on every station, 7 pixels across.
    const Side dots[] = {TopLeft, Window, BottomRight, BottomRight};
    ASSERT_EQ(net.stations.size(), 4u);
    for (size_t i = 0; i < net.stations.size(); i++) {
        const StationRecord& s = net.stations[i];
        EXPECT_EQ(SideOf(Shifted(PixelX(s.x), -3), Shifted(PixelY(s.y), -3)), dots[i]) << s.nom;
    }
}

TEST(Metro4FarStations, ARouteBetweenThemIsMarkedOnTheirSides) {
    Network net(kFar);
    Route route = net.RouteOf("Loin", "Autre");
    ASSERT_TRUE(route.found);
    ASSERT_EQ(route.count, 3);
    std::vector<Mark> plan = RoutePlan(net.stations, route);
    int onMap = 0;
    std::vector<Side> dots;
    for (const Mark& m : plan) {
        Side side = SideOf(m);
        if (m.kind == Mark::Dot) dots.push_back(side);
        else if (m.text == "Loin" || m.text == "Autre") {
            // The itinerary's rows are in the window; the names on the map on their stations' side.
            Side far = m.text == "Loin" ? TopLeft : BottomRight;
            EXPECT_TRUE(side == Window || side == far) << m.text << " at " << m.x << ", " << m.y;
            onMap += side == far;
        }
    }
    EXPECT_EQ(onMap, 2);
    EXPECT_EQ(dots, (std::vector<Side>{TopLeft, Window, BottomRight}));
    EXPECT_EQ(NearestStation(net.stations, 450, 450), net.Index("Pres"));
}
