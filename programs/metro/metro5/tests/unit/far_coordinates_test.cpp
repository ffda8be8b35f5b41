// Stations at the limits of an int: the dots metro5 draws on them stay on
// their side of the window, computed without overflow (the sanitizer build
// stops at any), and a click finds the station near it.
#include <gtest/gtest.h>

#include "network_fixture.h"
#include "window_side.h"

namespace {

Side SideOf(int x, int y) { return ::SideOf(x, y, 900, 900); }

}  // namespace

TEST(Metro5FarStations, DotsStayOnTheirStationsSideAndAClickFindsTheNearOne) {
    Loaded l(
        "1:E:Loin:-2147483648:2147483647\n"
        "1:E:Pres:300:400\n"
        "1:E:Autre:2147483647:-2147483648\n");
    struct Want { const char* name; Side side; };
    const Want wants[] = {{"Loin", TopLeft}, {"Pres", Window}, {"Autre", BottomRight}};
    for (const Want& w : wants) {
        const Station& s = l.net->stations[l.Index(w.name)];
        // The red dot drawn on it, 9 pixels across.
        EXPECT_EQ(SideOf(Shifted(WindowX(s), -4), Shifted(WindowY(s), -4)), w.side) << w.name;
    }
    EXPECT_EQ(l.strokes.size(), 2u);
    EXPECT_EQ(NearestStation(*l.net, 450, 450), l.Index("Pres"));
}
