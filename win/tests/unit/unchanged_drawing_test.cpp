// A drawing that leaves every pixel as it was asks for no repaint: each
// primitive says whether it changed a pixel, a page repaints only what did
// change, and xor drawing (which always changes pixels, but in White) and
// pictures count like the rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state.h"
#include "draw/raster.h"
#include "vantor/draw2d.h"

namespace {

using Draw = std::function<void(PixelBuffer&, const Color&, bool xorMode)>;

struct Primitive {
    const char* name;
    Draw draw;
};
void PrintTo(const Primitive& p, std::ostream* os) { *os << p.name; }

const uint32_t kPicture[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};
const IntPoint2 kTriangle[3] = {{5, 5}, {40, 10}, {15, 35}};

const std::vector<Primitive> kPrimitives = {
    {"thin_line", [](PixelBuffer& b, const Color& c, bool x) { RasterLine(b, 2, 3, 40, 30, c, 1, x); }},
    {"thick_line", [](PixelBuffer& b, const Color& c, bool x) { RasterLine(b, 2, 3, 40, 30, c, 4, x); }},
    {"rectangle", [](PixelBuffer& b, const Color& c, bool x) { RasterRect(b, 4, 4, 30, 20, c, 3, x); }},
    {"filled_rectangle", [](PixelBuffer& b, const Color& c, bool x) { RasterFillRect(b, 4, 4, 19, 19, c, x); }},
    {"ellipse", [](PixelBuffer& b, const Color& c, bool x) { RasterEllipse(b, 4, 4, 30, 20, c, 2, x); }},
    {"filled_ellipse", [](PixelBuffer& b, const Color& c, bool x) { RasterFillEllipse(b, 4, 4, 30, 20, c, x); }},
    {"point", [](PixelBuffer& b, const Color& c, bool x) { RasterPoint(b, 7, 8, c, x); }},
    {"polygon", [](PixelBuffer& b, const Color& c, bool x) { RasterPoly(b, kTriangle, 3, c, 2, x); }},
    {"filled_polygon", [](PixelBuffer& b, const Color& c, bool x) { RasterFillPoly(b, kTriangle, 3, c, x); }},
    // A picture of six colours, or an all-white one when White is asked.
    {"picture", [](PixelBuffer& b, const Color& c, bool x) {
         const uint32_t white[6] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
         RasterImage(b, 10, 10, PackColor(c) == 0xFFFFFF ? white : kPicture, 3, 2, x);
     }},
};

class EveryPrimitive : public ::testing::TestWithParam<Primitive> {};

TEST_P(EveryPrimitive, SaysWhetherItChangedAPixel) {
    const Draw& draw = GetParam().draw;
    PixelBuffer b(50, 40);
    draw(b, Red, false);
    EXPECT_TRUE(b.changed) << "drawn on white";
    b.changed = false;
    draw(b, Red, false);
    EXPECT_FALSE(b.changed) << "drawn again where it stands";

    // xor changes every pixel it covers, except in White.
    PixelBuffer x(50, 40);
    draw(x, White, true);
    EXPECT_FALSE(x.changed) << "xor in White";
    draw(x, Blue, true);
    EXPECT_TRUE(x.changed) << "xor";
    x.changed = false;
    draw(x, Blue, true);  // gives back the white page, and that is a change too
    EXPECT_TRUE(x.changed) << "xor again";
    for (uint32_t p : x.pixels) ASSERT_EQ(p, 0xFFFFFFu);

    // Wholly off the buffer (every shape lies right of and below its one pixel).
    PixelBuffer corner(1, 1);
    draw(corner, Red, false);
    EXPECT_FALSE(corner.changed) << "off the buffer";
}

INSTANTIATE_TEST_SUITE_P(Drawing, EveryPrimitive, ::testing::ValuesIn(kPrimitives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnchangedDrawing, TextAndClearingSayWhetherTheyChangedAPixel) {
    PixelBuffer b(120, 30);
    RasterText(b, 5, 5, "Nation 2", Black);
    EXPECT_TRUE(b.changed);
    b.changed = false;
    RasterText(b, 5, 5, "Nation 2", Black);
    EXPECT_FALSE(b.changed) << "the same text in the same place";
    RasterText(b, 5, 5, "Nation 3", Black);
    EXPECT_TRUE(b.changed) << "one letter differs";
    b.changed = false;
    RasterText(b, 5, 40, "Nation", Black);  // below the buffer
    EXPECT_FALSE(b.changed);
    RasterClear(b);
    EXPECT_TRUE(b.changed);
    b.changed = false;
    RasterClear(b);
    EXPECT_FALSE(b.changed) << "a white page cleared";
}

// ---------------------------------------------------------------- a page

class UnchangedPage : public ::testing::Test {
protected:
    void SetUp() override {
        win.size = IntPoint2(200, 100);
        win.pages.resize(1);
        win.pages[0].pixels.reset(new PixelBuffer(200, 100));
        // Marked as asked for already: no canvas here, the rectangles only gather.
        win.pages[0].repaint.posted = true;
        State().initialized = true;
        State().current = &win;
    }
    void TearDown() override {
        State().current = nullptr;
        State().initialized = false;
    }
    std::vector<Rect>& Asked() { return win.pages[0].repaint.rects; }
    WindowRecord win;
};

// tumblok2 paused: its piece drawn again and again where it stands.
TEST_F(UnchangedPage, APieceDrawnAgainWhereItStandsAsksForNoRepaint) {
    FillRect(60, 20, 19, 19, Red);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0], Rect(60, 20, 19, 19));
    Asked().clear();
    for (int i = 0; i < 10; ++i) FillRect(60, 20, 19, 19, Red);
    DrawRect(60, 20, 19, 19, Red);  // its border: red already
    DrawRect(0, 0, 200, 100, White, 1, true);
    DrawString(10, 60, "", Black);
    FillRect(-50, -50, 10, 10, Blue);  // off the page
    EXPECT_TRUE(Asked().empty());
    FillRect(60, 40, 19, 19, Red);  // one row lower: a change
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0], Rect(60, 40, 19, 19));

    // Gathered frames likewise hold only what changed.
    Asked().clear();
    NoRefreshBegin();
    FillRect(60, 40, 19, 19, Red);
    EXPECT_TRUE(win.pages[0].gathered.Empty());
    FillRect(100, 10, 5, 5, Green);
    FillRect(60, 40, 19, 19, Red);
    EXPECT_EQ(win.pages[0].gathered, Rect(100, 10, 5, 5));
    NoRefreshEnd();
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0], Rect(100, 10, 5, 5));
}

// tumblok5's level menu: a number written in Black, then in White, changes
// pixels each time, and each time is shown.
TEST_F(UnchangedPage, ABlinkingNumberIsRepaintedAtEachChange) {
    for (int i = 0; i < 3; ++i) {
        Asked().clear();
        DrawString(135, 60, "7", Black);
        EXPECT_EQ(Asked().size(), 1u) << i;
        Asked().clear();
        DrawString(135, 60, "7", White);
        EXPECT_EQ(Asked().size(), 1u) << i;
    }
    Asked().clear();
    DrawString(135, 60, "7", White);
    EXPECT_TRUE(Asked().empty());
}

}  // namespace
