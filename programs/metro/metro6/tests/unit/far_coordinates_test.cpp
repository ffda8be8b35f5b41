// Stations at the limits of an int: the marks metro6 draws on them stay on
// their side of the window, computed without overflow (the sanitizer build
// stops at any), and a click finds the station near it, not one so far that
// its squared distance would overflow.
#include <gtest/gtest.h>

#include "network_fixture.h"
#include "window_side.h"

namespace {

Side SideOf(int x, int y) { return ::SideOf(x, y, 1050, 900); }

}  // namespace

TEST(Metro6FarStations, MarksStayOnTheirStationsSideAndAClickFindsTheNearOne) {
    // In name order: Autre, Pres, Z loin.
    Loaded l(
        "1:E:Z loin:-2147483648:2147483647\n"
        "1:E:Pres:300:400\n"
        "1:E:Autre:2147483647:-2147483648\n");
    struct Want { const char* name; Side side; };
    const Want wants[] = {{"Z loin", TopLeft}, {"Pres", Window}, {"Autre", BottomRight}};
    for (const Want& w : wants) {
        const Station& s = l.stations[l.Index(w.name)];
        // Its dots: 5 pixels across on the map, 9 on a route, 13 at the route's ends; and its name.
        for (int half : {2, 4, 6})
            EXPECT_EQ(SideOf(Shifted(WindowX(s), -half), Shifted(WindowY(s), -half)), w.side) << w.name << " " << half;
        EXPECT_EQ(SideOf(NameX(s), NameY(s)), w.side) << w.name;
    }
    EXPECT_EQ(l.strokes.size(), 2u);
    EXPECT_EQ(NearestStation(l.stations, 450, 450), l.Index("Pres"));
    EXPECT_EQ(NearestStation(l.stations, 1000, 50), 0);   // near none: station 0
}
