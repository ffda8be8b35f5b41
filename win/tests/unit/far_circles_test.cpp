// Circles with centres and radii anywhere in the int range (coordinates read
// from a data file can be anything): no sum overflows in the header's circle
// calls, and what lands on the page is what the circle covers there.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/state.h"
#include "vantor/draw2d.h"

namespace {

const uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF;

class FarCircles : public ::testing::Test {
protected:
    void SetUp() override {
        for (WindowRecord* w : {&win, &other}) {
            w->size = IntPoint2(200, 100);
            w->pages.resize(1);
            w->pages[0].pixels.reset(new PixelBuffer(200, 100));
            w->pages[0].repaint.posted = true;  // no canvas here: the repaints only gather
        }
        State().initialized = true;
        State().current = &win;
    }
    void TearDown() override {
        State().current = nullptr;
        State().initialized = false;
    }
    const PixelBuffer& Page() const { return *win.pages[0].pixels; }
    bool RowIs(int y, uint32_t colour) const {
        for (int x = 0; x < 200; ++x)
            if (Page().At(x, y) != colour) return false;
        return true;
    }
    WindowRecord win, other;
};

struct Case {
    const char* what;
    int x, y, r;
    bool fill;
    int firstRed, lastRed;  // rows wholly red; every row more than one away from them is white (-1: none red)
};

TEST_F(FarCircles, ShowWhatTheyCoverOfThePage) {
    const int top = INT_MIN + 10;  // a centre this high with radius INT_MAX reaches down to row 9
    for (const Case& c : std::vector<Case>{
             {"a disc around the page", 0, 0, INT_MAX, true, 0, 99},
             {"its outline, far outside", 0, 0, INT_MAX, false, -1, -1},
             {"a disc from far above", 100, top, INT_MAX, true, 0, 8},
             {"its outline crossing the top rows", 100, top, INT_MAX, false, 9, 9},
             {"a disc far up left", INT_MIN, INT_MIN, INT_MAX, true, -1, -1},
             {"a disc far down right", INT_MAX, INT_MAX, INT_MAX, true, -1, -1},
             {"a disc ending left of the page", INT_MIN, 50, INT_MAX, true, -1, -1},
             // Its box spans the page's rows and ends at its left edge, but the
             // circle itself passes some 300 million pixels further left.
             {"an outline far left", INT_MIN, -(1 << 30), INT_MAX, false, -1, -1},
             {"the lowest radius", 50, 50, INT_MIN, true, -1, -1},
             {"the lowest radius far away", INT_MAX, INT_MIN, INT_MIN, false, -1, -1},
             {"the largest centre, no radius", INT_MAX, INT_MAX, 0, true, -1, -1},
             {"the lowest centre, radius 1", INT_MIN, INT_MIN, 1, false, -1, -1},
         }) {
        SCOPED_TRACE(c.what);
        std::fill(win.pages[0].pixels->pixels.begin(), win.pages[0].pixels->pixels.end(), kWhite);
        if (c.fill) FillCircle(c.x, c.y, c.r, Red);
        else DrawCircle(c.x, c.y, c.r, Red, 1);
        for (int y = 0; y < 100; ++y) {
            bool red = y >= c.firstRed && y <= c.lastRed;
            bool white = c.firstRed < 0 || y < c.firstRed - 1 || y > c.lastRed + 1;
            if (red) {
                EXPECT_TRUE(RowIs(y, kRed)) << "row " << y;
            }
            if (white) {
                EXPECT_TRUE(RowIs(y, kWhite)) << "row " << y;
            }
        }
    }
    // A thick pen at the int limits, xor included: nothing overflows, nothing shows.
    std::fill(win.pages[0].pixels->pixels.begin(), win.pages[0].pixels->pixels.end(), kWhite);
    DrawCircle(INT_MIN, INT_MAX, INT_MAX, Red, INT_MAX, true);
    FillCircle(INT_MAX, INT_MIN, INT_MAX, Red, true);
    // An ellipse 2^30 pixels wide ending 100 pixels into the page is thinner
    // than a pixel there: it shows nothing (its box cut short would show a sliver).
    FillEllipse(-(1 << 30), -60, (1 << 30) + 100, 220, Red);
    for (int y = 0; y < 100; ++y) EXPECT_TRUE(RowIs(y, kWhite)) << "row " << y;
}

// Circles within the int range are the ellipses of their box, as they always were.
TEST_F(FarCircles, SoundCirclesAreTheEllipsesOfTheirBox) {
    for (int r : {0, 1, 5, 40}) {
        FillCircle(100, 50, r, Red);
        DrawCircle(60, 30, r, Blue, 3);
        State().current = &other;
        FillEllipse(100 - r, 50 - r, 2 * r + 1, 2 * r + 1, Red);
        DrawEllipse(60 - r, 30 - r, 2 * r + 1, 2 * r + 1, Blue, 3);
        State().current = &win;
        EXPECT_TRUE(win.pages[0].pixels->pixels == other.pages[0].pixels->pixels) << r;
    }
}

}  // namespace
