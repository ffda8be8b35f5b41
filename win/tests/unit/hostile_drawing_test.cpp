// Drawing with huge or absurd arguments: texts far wider than any surface,
// coordinates and sizes near the int limits, giant pens and polygons. Nothing
// crashes or overflows, and what lands in the buffer is what a user expects:
// the visible part of the shape, the same pixels as a sound call would give.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "draw/far_arguments.h"
#include "draw/raster.h"

namespace {

const uint32_t kWhite = 0xFFFFFF;

const std::string kStation = "Porte de Versailles - ";

// A name repeated until the text has n letters.
std::string LongName(size_t n, const std::string& name = kStation) {
    std::string s;
    while (s.size() < n) s += name;
    s.resize(n);
    return s;
}

// Index of the first pixel where two buffers differ, or -1.
long FirstDifference(const PixelBuffer& a, const PixelBuffer& b) {
    for (size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i] != b.pixels[i]) return long(i);
    return -1;
}

bool RowPainted(const PixelBuffer& b, int y, int x0, int x1, uint32_t colour) {
    for (int x = x0; x <= x1; ++x)
        if (b.At(x, y) != colour) return false;
    return true;
}

// Columns (of width band) that hold no text pixel between rows y0 and y1.
int EmptyBands(const PixelBuffer& b, int x0, int x1, int y0, int y1, int band) {
    int empty = 0;
    for (int bx = x0; bx + band <= x1; bx += band) {
        bool any = false;
        for (int y = y0; y <= y1 && !any; ++y)
            for (int x = bx; x < bx + band && !any; ++x) any = b.At(x, y) != kWhite;
        empty += !any;
    }
    return empty;
}

}  // namespace

// ---------------------------------------------------------------- long texts

struct LongText {
    const char* name;
    std::string period;  // the text is this repeated
    size_t letters;
    int x;  // where the text starts, far left of the buffer for some
};
void PrintTo(const LongText& c, std::ostream* os) { *os << c.name; }

class LongTexts : public ::testing::TestWithParam<LongText> {};

// The visible part of a text too wide for any surface is drawn exactly as the
// same text cut to what fits: drawn at x, letters past the right edge do not
// matter; drawn far to the left, the letters before the edge do not either.
TEST_P(LongTexts, DrawTheVisiblePartExactly) {
    const LongText& c = GetParam();
    const size_t period = c.period.size();
    std::string text = LongName(c.letters, c.period);
    PixelBuffer wide(640, 40);
    Rect touched = RasterText(wide, c.x, 10, text.c_str(), Black);
    EXPECT_EQ(touched.x, c.x);
    EXPECT_EQ(touched.y, 10);
    EXPECT_GT(touched.w, 32767);  // wider than any surface: the whole text's box, not only what shows

    // The same letters, cut to a text short enough for an ordinary surface.
    PixelBuffer cut(640, 40);
    if (c.x >= 0) {
        RasterText(cut, c.x, 10, LongName(period * (700 / period + 1), c.period).c_str(), Black);
    } else {
        // Drop whole periods from the front, as many as leave the text still
        // starting left of the buffer; hinted advances are whole pixels, so
        // the dropped letters' width is exact.
        PixelBuffer scratch(1, 1);
        long periodWidth = RasterText(scratch, 0, 0, LongName(2 * period, c.period).c_str(), Black).w -
                           RasterText(scratch, 0, 0, LongName(period, c.period).c_str(), Black).w;
        ASSERT_GT(periodWidth, 0);
        size_t periods = size_t(-long(c.x) / periodWidth) - 1;
        long start = long(c.x) + long(periods) * periodWidth;
        ASSERT_LT(start, 0);
        ASSERT_GT(start, -2 * periodWidth);
        // What is left, cut after enough letters to pass the right edge.
        size_t left = std::min(c.letters - period * periods, period * (2000 / period + 1));
        RasterText(cut, int(start), 10, LongName(left, c.period).c_str(), Black);
    }
    EXPECT_EQ(FirstDifference(cut, wide), -1);
    // And the text covers the whole visible width: no 40-pixel band without ink.
    EXPECT_EQ(EmptyBands(wide, std::max(c.x, 0), 640, 10, 30, 40), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongTexts,
    // 3000 letters W make a text of 33000 pixels; 20000 letters of station
    // names, 120000; a million and a half W, 16 million.
    ::testing::Values(LongText{"letters_3000_from_the_left_edge", "W", 3000, 5},
                      LongText{"letters_20000_from_the_left_edge", kStation, 20000, 0},
                      LongText{"letters_3000_starting_far_left", "W", 3000, -15000},
                      LongText{"letters_20000_starting_far_left", kStation, 20000, -100000},
                      // Past the reach of cairo's fixed-point letter positions.
                      LongText{"letters_1500000_starting_8_million_pixels_left", "W", 1500000, -8388613}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LongTexts, TextsOutOfSightOrAtTheIntLimitsDrawNothingAndReturn) {
    std::string text = LongName(20000);
    PixelBuffer b(100, 50);
    for (auto [x, y] : {std::pair{INT_MAX, 0}, {INT_MIN, 0}, {0, INT_MAX}, {0, INT_MIN}, {-FarCoordinate(INT_MAX), 10},
                        {FarCoordinate(INT_MAX), 10}, {0, -16}}) {
        Rect r = RasterText(b, x, y, text.c_str(), Black);
        EXPECT_EQ(r.x, x);
        EXPECT_TRUE(ClipTo(r, b.w, b.h).Empty() || r.w > 0);
    }
    for (uint32_t p : b.pixels) ASSERT_EQ(p, kWhite);
    // A text that ends just inside the left edge shows only its last letters.
    Rect whole = RasterText(b, 0, 60, "Wagram", Black);  // below the buffer: measures only
    RasterText(b, 3 - whole.w, 10, "Wagram", Black);
    int ink = 0;
    for (uint32_t p : b.pixels) ink += p != kWhite;
    EXPECT_GT(ink, 0);
    for (int y = 0; y < b.h; ++y)
        for (int x = 3; x < b.w; ++x) ASSERT_EQ(b.At(x, y), kWhite) << x << "," << y;
}

// ---------------------------------------------------------------- coordinates and sizes

TEST(FarArguments, SpansKeepTheirVisiblePartAndStayEmptyWhenNegative) {
    struct Case {
        int start, length, wantStart, wantLength;
    };
    for (Case c : {Case{10, 20, 10, 20}, Case{-(1 << 24), 1 << 25, -(1 << 24), 1 << 25},
                   Case{INT_MIN, INT_MAX, -kFar, kFar - 1}, Case{-(1 << 30), INT_MAX, -kFar, 2 * kFar},
                   Case{INT_MAX, INT_MAX, kFar, 0}, Case{0, INT_MAX, 0, kFar}, Case{0, -5, 0, -5},
                   Case{INT_MAX, -5, kFar, -1}, Case{INT_MIN, INT_MIN, -kFar, -1}}) {
        int s = c.start, l = c.length;
        FarSpan(s, l);
        EXPECT_EQ(s, c.wantStart) << c.start << " " << c.length;
        EXPECT_EQ(l, c.wantLength) << c.start << " " << c.length;
    }
}

// Rectangles and ellipses whose far sides lie beyond the int range show the
// part a user expects: a band across the whole buffer.
TEST(FarArguments, HugeRectanglesAndEllipsesCoverWhatTheyReachInTheBuffer) {
    struct Case {
        const char* what;
        int x, y, w, h;
    };
    for (Case c : {Case{"band", -(1 << 30), 20, INT_MAX, 10}, Case{"from the left", INT_MIN + 1000, 20, INT_MAX, 10},
                   Case{"to the right", 0, 20, INT_MAX, 10}}) {
        SCOPED_TRACE(c.what);
        int x = c.x, y = c.y, w = c.w, h = c.h;
        FarSpan(x, w), FarSpan(y, h);
        PixelBuffer b(200, 50);
        RasterFillRect(b, x, y, w, h, Red, false);
        for (int row = 0; row < 50; ++row) EXPECT_EQ(RowPainted(b, row, 0, 199, PackColor(Red)), row >= 20 && row < 30) << row;
        PixelBuffer o(200, 50);
        RasterRect(o, x, y, w, h, Blue, 1, false);
        EXPECT_TRUE(RowPainted(o, 20, 0, 199, PackColor(Blue)));   // top side
        EXPECT_TRUE(RowPainted(o, 29, 0, 199, PackColor(Blue)));   // bottom side
        EXPECT_EQ(o.At(100, 25), kWhite);                           // inside
    }
    // A disk of radius 2^30 around the buffer covers all of it, its outline
    // shows nothing, and with a box near the int limits neither overflows.
    int x = -(1 << 30), y = -(1 << 30), w = INT_MAX, h = INT_MAX;
    FarSpan(x, w), FarSpan(y, h);
    PixelBuffer disk(200, 50), ring(200, 50);
    RasterFillEllipse(disk, x, y, w, h, Green, false);
    RasterEllipse(ring, x, y, w, h, Green, 1000, false);
    for (uint32_t p : disk.pixels) ASSERT_EQ(p, PackColor(Green));
    for (uint32_t p : ring.pixels) ASSERT_EQ(p, kWhite);
}

// A segment's far end is clipped along the line, not moved: the slope stays.
TEST(FarArguments, LinesKeepTheirSlopeWhenAnEndIsFarAway) {
    // Through (100, 100) with slope (2^29 + 100) / (2^30 + 100), about 1/2.
    int x1 = -(1 << 30), y1 = -(1 << 29), x2 = 100, y2 = 100;
    ASSERT_TRUE(FarSegment(x1, y1, x2, y2));
    EXPECT_EQ(x2, 100);
    EXPECT_EQ(y2, 100);
    PixelBuffer b(200, 200);
    RasterLine(b, x1, y1, x2, y2, Red, 1, false);
    for (int x = 0; x <= 100; ++x) {
        int y = 50 + x / 2;  // the ideal line, within a pixel
        bool near = b.At(x, y) == PackColor(Red) || b.At(x, y - 1) == PackColor(Red) || b.At(x, y + 1) == PackColor(Red);
        EXPECT_TRUE(near) << x;
    }
    EXPECT_EQ(b.At(0, 0), kWhite);
    // The whole int range, both ways, and lines wholly out of sight.
    for (auto s : {std::vector<int>{INT_MIN, 30, INT_MAX, 30}, {INT_MAX, 30, INT_MIN, 30}}) {
        int a = s[0], c = s[1], d = s[2], e = s[3];
        ASSERT_TRUE(FarSegment(a, c, d, e));
        PixelBuffer l(200, 50);
        RasterLine(l, a, c, d, e, Blue, 3, false);
        EXPECT_TRUE(RowPainted(l, 30, 0, 199, PackColor(Blue)));
        EXPECT_TRUE(RowPainted(l, 29, 0, 199, PackColor(Blue)));
        EXPECT_EQ(l.At(0, 27), kWhite);
    }
    int a = INT_MIN, c = INT_MIN, d = INT_MIN, e = INT_MAX;
    EXPECT_FALSE(FarSegment(a, c, d, e));
}

// A polygon with vertices beyond the int range's middle is clipped, not
// squashed: its visible part has the true edges.
TEST(FarArguments, PolygonsKeepTheirVisibleEdges) {
    std::vector<IntPoint2> pts = {{-(1 << 30), -(1 << 29)}, {100, 100}, {-(1 << 30), 1 << 30}};
    std::vector<IntPoint2> in = FarPolygon(pts);
    for (const IntPoint2& p : in) {
        EXPECT_LE(std::abs(p.x), kFar);
        EXPECT_LE(std::abs(p.y), kFar);
    }
    PixelBuffer b(200, 200);
    RasterFillPoly(b, in.data(), int(in.size()), Red, false);
    // Filled below the upper edge y = 50 + x / 2, left of x = 100.
    EXPECT_EQ(b.At(0, 45), kWhite);
    EXPECT_EQ(b.At(0, 55), PackColor(Red));
    EXPECT_EQ(b.At(50, 70), kWhite);
    EXPECT_EQ(b.At(50, 80), PackColor(Red));
    EXPECT_EQ(b.At(150, 199), kWhite);

    // The outline shows its two visible edges, nothing along the cut.
    PixelBuffer o(200, 200);
    RasterPoly(o, in.data(), int(in.size()), Blue, 1, false);
    EXPECT_EQ(o.At(100, 100), PackColor(Blue));
    EXPECT_EQ(o.At(0, 0), kWhite);
    EXPECT_EQ(o.At(0, 120), kWhite);
    EXPECT_TRUE(o.At(0, 49) == PackColor(Blue) || o.At(0, 50) == PackColor(Blue) || o.At(0, 51) == PackColor(Blue));

    // Sound polygons pass through untouched; the int limits stay safe.
    std::vector<IntPoint2> sound = {{0, 0}, {(1 << 24), 5}, {-7, -(1 << 24)}};
    std::vector<IntPoint2> same = FarPolygon(sound);
    ASSERT_EQ(same.size(), sound.size());
    for (size_t k = 0; k < sound.size(); ++k) EXPECT_TRUE(same[k].x == sound[k].x && same[k].y == sound[k].y);
    std::vector<IntPoint2> limits = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
    std::vector<IntPoint2> cut = FarPolygon(limits);
    PixelBuffer all(100, 50);
    RasterFillPoly(all, cut.data(), int(cut.size()), Green, false);
    for (uint32_t p : all.pixels) ASSERT_EQ(p, PackColor(Green));
    RasterPoly(all, cut.data(), int(cut.size()), Red, 1000, false);
    EXPECT_TRUE(FarPolygon({}).empty());
}

// Repaint rectangles of drawings near the int limits merge without overflow,
// and a far one does not hide a near one.
TEST(FarArguments, RepaintRectanglesNearTheIntLimitsMergeSafely) {
    Rect far = Union(Rect(INT_MAX, INT_MAX, 1, 1), Rect(INT_MIN, INT_MIN, 1, 1));
    EXPECT_FALSE(far.Empty());
    Rect both = Union(Rect(INT_MIN, 0, 1, 1), Rect(10, 10, 5, 5));
    Rect seen = ClipTo(both, 100, 100);
    EXPECT_EQ(seen, Rect(0, 0, 15, 15));
    EXPECT_EQ(ClipTo(Union(Rect(INT_MAX, INT_MAX, INT_MAX, INT_MAX), Rect(1, 2, 3, 4)), 100, 100), Rect(1, 2, 99, 98));
}
