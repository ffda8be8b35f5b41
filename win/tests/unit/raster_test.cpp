// Pixel-exact drawing into a buffer, without any window.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "draw/raster.h"

namespace {

// A new PixelBuffer holds this value everywhere, so any other value marks a pixel a drawing call
// wrote.
const uint32_t kWhite = 0xFFFFFF;

// Pixels that differ from white, as a set of (x, y).
std::vector<std::pair<int, int>> Painted(const PixelBuffer& b) {
    // The buffer is scanned row by row, so the pairs come sorted by y, then x.
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x)
            if (b.At(x, y) != kWhite) out.emplace_back(x, y);
    return out;
}

int CountColour(const PixelBuffer& b, const Color& c) {
    int n = 0;
    // The bool from the comparison adds 0 or 1; the colour is packed once per pixel, so exact
    // packed values are compared.
    for (uint32_t p : b.pixels) n += p == PackColor(c);
    return n;
}

}  // namespace

TEST(Raster, FillRectSetsExactlyItsPixels) {
    PixelBuffer b(40, 30);
    // A 7 x 3 rectangle at (5, 6) covers x 5 to 11 and y 6 to 8: 21 pixels. (12, 8) and (11, 9)
    // lie just past its right and bottom edges.
    RasterFillRect(b, 5, 6, 7, 3, Red, false);
    EXPECT_EQ(CountColour(b, Red), 21);
    EXPECT_EQ(b.At(5, 6), PackColor(Red));
    EXPECT_EQ(b.At(11, 8), PackColor(Red));
    EXPECT_EQ(b.At(12, 8), kWhite);
    EXPECT_EQ(b.At(11, 9), kWhite);
}

TEST(Raster, LinesSetTheirPixelsBothEndsIncluded) {
    struct Case { int x1, y1, x2, y2, count; };
    // Each line sets one pixel per step along its longer axis, both ends included: 2..12 gives 11,
    // the diagonal 0..9 gives 10, and 20 x 5 gives 21.
    for (Case c : {Case{2, 2, 12, 2, 11}, Case{3, 1, 3, 9, 9}, Case{0, 0, 9, 9, 10}, Case{9, 0, 0, 9, 10},
                   Case{4, 4, 4, 4, 1}, Case{0, 0, 20, 5, 21}}) {
        PixelBuffer b(30, 30);
        RasterLine(b, c.x1, c.y1, c.x2, c.y2, Blue, 1, false);
        EXPECT_EQ(CountColour(b, Blue), c.count) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(b.At(c.x1, c.y1), PackColor(Blue));
        EXPECT_EQ(b.At(c.x2, c.y2), PackColor(Blue));
    }
}

TEST(Raster, TouchedRectanglesFollowThePenWidth) {
    PixelBuffer b(100, 100);
    // Outlines report their box grown by the pen width on every side. The line from (10,10) to
    // (20,5) with pen 2 spans x 8 to 22 and y 3 to 12, that is (8, 3, 15, 10). The 10 x 10
    // rectangle with pen 1 gives (-1, -1, 12, 12). Fills and points report their exact box.
    EXPECT_EQ(RasterLine(b, 10, 10, 20, 5, Red, 2, false), Rect(8, 3, 15, 10));
    EXPECT_EQ(RasterRect(b, 0, 0, 10, 10, Red, 1, false), Rect(-1, -1, 12, 12));
    EXPECT_EQ(RasterFillEllipse(b, 45, 45, 11, 11, Red, false), Rect(45, 45, 11, 11));
    EXPECT_EQ(RasterEllipse(b, 10, 20, 30, 40, Red, 3, false), Rect(7, 17, 36, 46));
    IntPoint2 tri[] = {{10, 50}, {30, 50}, {20, 30}};
    EXPECT_EQ(RasterFillPoly(b, tri, 3, Red, false), Rect(10, 30, 21, 21));
    EXPECT_EQ(RasterPoint(b, 3, 4, Red, false), Rect(3, 4, 1, 1));
}

// What is repainted must hold everything drawn, or the screen would miss it.
TEST(Raster, EveryPaintedPixelLiesInTheTouchedRectangle) {
    IntPoint2 star[] = {{60, 20}, {75, 95}, {20, 45}, {100, 45}, {45, 95}};
    // Pens up to 9 exercise the widest growth of each outline's reported box.
    for (int pw : {1, 2, 3, 6, 9}) {
        std::vector<std::pair<const char*, std::function<Rect(PixelBuffer&)>>> drawings = {
            {"line", [&](PixelBuffer& b) { return RasterLine(b, 30, 80, 90, 35, Red, pw, false); }},
            {"rect", [&](PixelBuffer& b) { return RasterRect(b, 30, 30, 50, 40, Red, pw, false); }},
            {"ellipse", [&](PixelBuffer& b) { return RasterEllipse(b, 30, 30, 50, 40, Red, pw, false); }},
            {"poly", [&](PixelBuffer& b) { return RasterPoly(b, star, 5, Red, pw, false); }},
            {"fill poly", [&](PixelBuffer& b) { return RasterFillPoly(b, star, 5, Red, false); }},
            {"text", [&](PixelBuffer& b) { return RasterText(b, 30, 50, "Wgjy|", Red); }},
        };
        for (auto& [name, draw] : drawings) {
            PixelBuffer b(120, 120);
            Rect r = draw(b);
            // ASSERT stops at the first stray pixel, so one bad shape does not flood the log.
            for (auto [x, y] : Painted(b))
                ASSERT_TRUE(x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h)
                    << name << " pen " << pw << " paints (" << x << ", " << y << ") outside (" << r.x << ", " << r.y
                    << ", " << r.w << ", " << r.h << ")";
        }
    }
}

TEST(Raster, RectOutlineIsOnePixelBorder) {
    PixelBuffer b(20, 20);
    RasterRect(b, 2, 3, 5, 4, Green, 1, false);
    // The border of a 5 x 4 rectangle is two rows of 5 plus the 2 inner rows of its two side
    // columns: 14 pixels.
    EXPECT_EQ(CountColour(b, Green), 2 * 5 + 2 * 2);
    EXPECT_EQ(b.At(4, 5), kWhite);  // inside stays
    EXPECT_EQ(b.At(6, 6), PackColor(Green));
}

TEST(Raster, CircleIsSymmetricAndInsideItsBox) {
    PixelBuffer b(100, 100);
    // The box starts at 45 and is 11 wide, so it covers 45 to 55 with its centre at 50.
    RasterFillEllipse(b, 45, 45, 11, 11, Magenta, false);  // FillCircle(50, 50, 5)
    for (auto [x, y] : Painted(b)) {
        EXPECT_GE(x, 45);
        EXPECT_LE(x, 55);
        EXPECT_GE(y, 45);
        EXPECT_LE(y, 55);
        // 100 - x reflects about 50: pixel 45 maps to 55, so every painted pixel must have a
        // painted mirror twin.
        EXPECT_EQ(b.At(100 - x, y), PackColor(Magenta));  // mirror about x = 50
        EXPECT_EQ(b.At(x, 100 - y), PackColor(Magenta));
    }
    EXPECT_EQ(b.At(45, 50), PackColor(Magenta));
    EXPECT_EQ(b.At(55, 50), PackColor(Magenta));
    // The box's corner lies outside the circle and stays white.
    EXPECT_EQ(b.At(45, 45), kWhite);
}

TEST(Raster, FillPolyUsesOddEvenRule) {
    // A five-pointed star: its centre is crossed twice, so it stays empty.
    IntPoint2 star[] = {{50, 5}, {79, 95}, {3, 39}, {97, 39}, {21, 95}};
    PixelBuffer b(100, 100);
    RasterFillPoly(b, star, 5, Black, false);
    EXPECT_EQ(b.At(50, 55), kWhite);
    // (50, 20) lies in the star's top point, which is crossed once and so is filled.
    EXPECT_EQ(b.At(50, 20), PackColor(Black));
}

TEST(Raster, XorIsEquivalenceAndTwiceRestores) {
    PixelBuffer b(60, 60);
    RasterFillRect(b, 0, 0, 30, 60, Color(12, 200, 99), false);
    // Each colour below is drawn twice over the same buffer, and each time the result is compared
    // with this copy.
    PixelBuffer before = b;
    auto shapes = [](PixelBuffer& t, const Color& c) {
        RasterLine(t, 0, 0, 59, 40, c, 3, true);
        RasterRect(t, 5, 5, 40, 30, c, 2, true);
        RasterFillRect(t, 10, 10, 30, 30, c, true);
        RasterEllipse(t, 0, 0, 50, 40, c, 4, true);
        RasterFillEllipse(t, 10, 10, 41, 21, c, true);
        IntPoint2 p[] = {{0, 0}, {59, 10}, {30, 59}, {5, 50}};
        RasterPoly(t, p, 4, c, 2, true);
        RasterFillPoly(t, p, 4, c, true);
        RasterPoint(t, 7, 7, c, true);
    };
    // White and black are the edge cases of the equivalence; Color(1, 2, 3) checks low bits.
    for (const Color& c : {Red, Black, White, Color(1, 2, 3)}) {
        shapes(b, c);
        shapes(b, c);
        EXPECT_EQ(b.pixels, before.pixels);
    }
    PixelBuffer w(10, 10);
    RasterFillRect(w, 0, 0, 10, 10, Color(10, 20, 30), true);
    // The xor mode stores the complement of (pixel ^ colour). On white (0xFFFFFF) that gives the
    // colour itself, white leaves any pixel as it is, and black inverts it: 255 - 10 = 245, 255 -
    // 20 = 235, 255 - 30 = 225.
    EXPECT_EQ(w.At(3, 3), PackColor(Color(10, 20, 30)));  // c on white gives c
    RasterFillRect(w, 0, 0, 10, 10, White, true);
    EXPECT_EQ(w.At(3, 3), PackColor(Color(10, 20, 30)));  // White changes nothing
    RasterFillRect(w, 0, 0, 10, 10, Black, true);
    EXPECT_EQ(w.At(3, 3), PackColor(Color(245, 235, 225)));  // Black inverts
}

TEST(Raster, FarAndDegenerateInputNeverWritesOutside) {
    PixelBuffer b(50, 40);
    // Coordinates of a million and 2^24, with pen 7, push the stepping and width arithmetic far
    // beyond the buffer.
    RasterLine(b, -1000000, -5, 1000000, 20, Red, 1, false);
    RasterLine(b, -(1 << 24), -(1 << 24), 1 << 24, 1 << 24, Red, 7, false);
    RasterFillRect(b, -100, -100, 1000, 1000, Red, false);
    // The remaining calls cover a negative width, a null polygon of 0 points, a single point as a
    // polygon, and points just past the right, bottom and left edges. Each must leave the buffer's
    // size intact.
    RasterFillRect(b, 10, 10, -5, 3, Blue, false);
    RasterEllipse(b, -5000, -5000, 100000, 100000, Blue, 3, false);
    RasterFillPoly(b, nullptr, 0, Blue, false);
    IntPoint2 one[] = {{3, 3}};
    RasterFillPoly(b, one, 1, Blue, false);
    RasterPoly(b, one, 1, Blue, 1, false);
    RasterPoint(b, 50, 40, Blue, false);
    RasterPoint(b, -1, 0, Blue, false);
    EXPECT_EQ(b.pixels.size(), 50u * 40u);
    // The fill at the third call covered the whole buffer, and this corner still holds its red
    // afterwards.
    EXPECT_EQ(b.At(49, 39), PackColor(Red));
}

TEST(Raster, ImagesAreCopiedAndClipped) {
    PixelBuffer b(10, 10);
    uint32_t img[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0x123456, 0xFFFFFF};
    // The returned rectangle is the image's full box, unclipped. Only (8..9, 8..9) are written;
    // the source index is row * 3 + column, so (9, 9) takes index 4, 0x123456.
    EXPECT_EQ(RasterImage(b, 8, 8, img, 3, 2, false), Rect(8, 8, 3, 2));
    EXPECT_EQ(b.At(8, 8), 0xFF0000u);
    EXPECT_EQ(b.At(9, 9), 0x123456u);
    RasterImage(b, -1, -1, img, 3, 2, false);
    // At (-1, -1), buffer pixel (0, 0) takes row 1, column 1 of the image: index 4 again.
    EXPECT_EQ(b.At(0, 0), 0x123456u);
}

TEST(Raster, TextPaintsOnlyTheTextColourInsideItsBox) {
    PixelBuffer b(200, 40);
    // The "é" is a two-byte UTF-8 character, so the text path must decode multibyte input.
    Rect r = RasterText(b, 10, 5, "Vantor é", Red);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 5);
    EXPECT_GT(r.w, 30);
    EXPECT_GT(r.h, 8);
    int red = 0;
    for (auto [x, y] : Painted(b)) {
        EXPECT_EQ(b.At(x, y), PackColor(Red));  // no antialiasing: two colours only
        EXPECT_TRUE(x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
        ++red;
    }
    EXPECT_GT(red, 30);
    // Two invalid bytes lead; the valid characters after them must still produce more than 10
    // black pixels.
    RasterText(b, 0, 0, "\xff\xfe broken", Black);  // invalid UTF-8 still draws the valid part
    EXPECT_GT(CountColour(b, Black), 10);
}

TEST(Raster, UnionAndClip) {
    EXPECT_EQ(Union(Rect(0, 0, 10, 10), Rect(100, 100, 10, 10)), Rect(0, 0, 110, 110));
    // An empty Rect() is left out of a union rather than pulling the box toward the origin.
    EXPECT_EQ(Union(Rect(), Rect(3, 4, 5, 6)), Rect(3, 4, 5, 6));
    // Clipping to 100 x 100 cuts the part below 0: (-5, -5, 10, 10) keeps x and y 0 to 4, that is
    // (0, 0, 5, 5).
    EXPECT_EQ(ClipTo(Rect(-5, -5, 10, 10), 100, 100), Rect(0, 0, 5, 5));
    EXPECT_TRUE(ClipTo(Rect(200, 0, 10, 10), 100, 100).Empty());
}

// Shapes written straight into the buffer, row span by row span, give the
// very pixels of the same shapes gathered in a coverage mask first: plain and
// xor, thin and thick pens, inside the buffer and cut by its edges.
TEST(Raster, DirectRowWritesEqualMaskedDrawingPixelForPixel) {
    // The fixed seed makes every failing case reproducible from its printed parameters.
    std::mt19937 random(17);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int n = 0; n < 3000; ++n) {
        PixelBuffer start(50, 40);
        // A random background makes any difference between the two paths in plain or xor writes
        // show in the pixels.
        for (uint32_t& p : start.pixels) p = uint32_t(random()) & 0x00FFFFFFu;
        // The kinds cycle by n % 7. The positions reach past all four edges, and widths and
        // heights include zero and negative values.
        int kind = n % 7, x = any(-30, 60), y = any(-30, 50), w = any(-2, 45), h = any(-2, 45), pw = any(1, 7);
        // Because 7 and 2 share no factor, each kind is drawn in both plain and xor mode over the
        // run.
        bool xorMode = n % 2 == 1;
        Color c(any(0, 255), any(0, 255), any(0, 255));
        IntPoint2 pts[5];
        for (IntPoint2& p : pts) p = IntPoint2(any(-20, 70), any(-20, 60));
        auto draw = [&](PixelBuffer& b) {
            switch (kind) {
            case 0: return RasterFillRect(b, x, y, w, h, c, xorMode);
            case 1: return RasterRect(b, x, y, w, h, c, pw, xorMode);
            case 2: return RasterFillEllipse(b, x, y, w, h, c, xorMode);
            case 3: return RasterEllipse(b, x, y, w, h, c, pw, xorMode);
            case 4: return RasterLine(b, x, y, x + w, y + h, c, pw, xorMode);
            case 5: return RasterPoly(b, pts, 5, c, pw, xorMode);
            default: return RasterFillPoly(b, pts, 5, c, xorMode);
            }
        };
        PixelBuffer direct = start, masked = start;
        Rect a = draw(direct);
        // The mode is switched off again before any ASSERT can return early, so a failure does not
        // leave the mask path on for later tests.
        SetRasterMasksOnly(true);
        Rect b = draw(masked);
        SetRasterMasksOnly(false);
        // Both paths must also report the same touched rectangle, not only the same pixels.
        ASSERT_EQ(a, b);
        ASSERT_EQ(direct.pixels, masked.pixels) << "shape " << kind << " at " << x << "," << y << " " << w << "x" << h
                                                << " pen " << pw << (xorMode ? " xor" : "");
        if (xorMode) {  // drawing it again restores the buffer
            draw(direct);
            ASSERT_EQ(direct.pixels, start.pixels) << "shape " << kind;
        }
    }
}

// A text of any length draws what fits and returns: the part inside the buffer
// is the very part a wide enough buffer shows.
TEST(Raster, TextWiderThanAnySurfaceDrawsWhatFits) {
    std::string name(3000, 'W');  // some 40,000 pixels wide
    PixelBuffer b(300, 40);
    Rect r = RasterText(b, 10, 5, name.c_str(), Black);
    // A width above 32767 shows the box is not held to 16 bits.
    EXPECT_GT(r.w, 32767);
    EXPECT_EQ(r.x, 10);
    EXPECT_GT(CountColour(b, Black), 500);
    EXPECT_EQ(b.At(5, 10), kWhite);  // left of the text: untouched

    // Drawn from far left, far right, and inside: pixel for pixel the same
    // glyphs as in a buffer wide enough for the whole text.
    std::string text = "Nation - Charles de Gaulle Etoile (ligne 6)";
    PixelBuffer whole(400, 30);
    RasterText(whole, 100, 7, text.c_str(), Red);
    for (int shift : {-250, -101, -37, 0, 13, 140}) {
        PixelBuffer part(120, 30);
        // The part's pixel x corresponds to the whole buffer's x + 200 - shift. For shift 0, part
        // column 0 shows whole column 200, and the text starts at -100 in the part.
        RasterText(part, 100 + shift - 200, 7, text.c_str(), Red);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x) {
                int wx = x + 200 - shift;
                // Columns that fall outside the wide buffer must be white in the part too.
                uint32_t want = wx >= 0 && wx < 400 ? whole.At(wx, y) : kWhite;
                ASSERT_EQ(part.At(x, y), want) << "shift " << shift << " at " << x << "," << y;
            }
    }
    PixelBuffer far(50, 20);
    // Even some 40,000 pixels of text starting at -2^24 end far left of column 0.
    RasterText(far, -(1 << 24), 0, name.c_str(), Black);  // nothing of it reaches the buffer
    EXPECT_EQ(CountColour(far, Black), 0);
}

// A picture of any size costs what is visible of it: only the pixels that
// land inside the buffer are read, at their index w * row + column.
TEST(Raster, PicturesFarLargerThanTheBufferReadOnlyWhatLandsInside) {
    struct Case { int x, y, w, h; };
    for (Case c : {Case{-(1 << 20), -(1 << 20), 1 << 30, 1 << 30}, Case{5, 7, 1 << 30, 3}, Case{-3, -2, 10, 10},
                   Case{45, 35, 1 << 30, 1 << 30}, Case{60, 0, 1 << 30, 1 << 30}}) {
        PixelBuffer b(50, 40);
        size_t reads = 0;
        Rect r = RasterImageFrom(b, c.x, c.y, c.w, c.h, false, [&](size_t i) {
            ++reads;
            // The hash of the index, masked to 24 bits, lets each pixel's value be checked against
            // the index it was read from.
            return uint32_t(i * 2654435761u) & 0x00FFFFFFu;
        });
        EXPECT_EQ(r, Rect(c.x, c.y, c.w, c.h));
        Rect in = ClipTo(r, 50, 40);
        // Reads must equal the visible area. For example, (-3, -2, 10, 10) clips to (0, 0, 7, 8),
        // giving 56 reads, and an image starting at x 60 gives none.
        EXPECT_EQ(reads, in.Empty() ? 0u : size_t(in.w) * size_t(in.h)) << c.x << "," << c.y;
        for (int y = in.y; !in.Empty() && y < in.y + in.h; ++y)
            for (int x = in.x; x < in.x + in.w; ++x) {
                // The index is computed in long and size_t because (y - c.y) * c.w reaches about
                // 2^50 here and would overflow int.
                size_t i = size_t(long(y) - c.y) * size_t(c.w) + size_t(long(x) - c.x);
                ASSERT_EQ(b.At(x, y), uint32_t(i * 2654435761u) & 0x00FFFFFFu) << x << "," << y;
            }
    }
}

TEST(Raster, UnionsOfHugeRectanglesStayInTheIntRange) {
    // The true width, from -5 to 2^24 + 2147483647, exceeds int, and the union holds it at
    // 2147483647.
    Rect a = Union(Rect(1 << 24, 0, 2147483647, 1), Rect(-5, -5, 1, 1));
    EXPECT_EQ(a.x, -5);
    EXPECT_EQ(a.w, 2147483647);
    EXPECT_EQ(Union(Rect(0, 0, 10, 10), Rect(100, 100, 10, 10)), Rect(0, 0, 110, 110));
}
