// One page: loading its picture, and redrawing an area plain or tinted,
// clipped to the picture.
#include <gtest/gtest.h>

#include "page.h"
#include "test_support.h"

namespace {

Page PageWithPicture(int w, int h) {
    FakePictures pictures;
    pictures.w = w;
    pictures.h = h;
    return Page("any.png", std::ref(pictures));
}

// Adds an area whose stored (scaled) rectangle is exactly (x1, y1)-(x2, y2).
void AddStoredArea(Page& page, int x1, int y1, int x2, int y2) {
    // The area goes straight into the vector rather than through AddArea, which scales by three
    // quarters, so the stored rectangle is exactly the one given.
    page.areas.push_back(ClickArea{x1, y1, x2, y2, false, "Prog-1-0"});
}

// A stored area of (33, 442)-(712, 472) is put as 679 x 30 pixels, the differences 712 - 33 and
// 472 - 442, so the right column and the bottom row stay out of the redraw.
TEST(Page, AreaRedrawsCopyItsRectangleWithoutTheRightColumnAndBottomRow) {
    Page page = PageWithPicture(720, 690);
    AddStoredArea(page, 33, 442, 712, 472);
    for (bool tinted : {false, true}) {
        SCOPED_TRACE(tinted ? "tinted" : "plain");
        RecordingScreen screen;
        if (tinted) page.DrawAreaHighlighted(0, screen); else page.DrawAreaPlain(0, screen);
        ASSERT_EQ(screen.puts.size(), 1u);
        const Put& put = screen.puts[0];
        EXPECT_EQ(put.x, 33);
        EXPECT_EQ(put.y, 442);
        EXPECT_EQ(put.w, 679);
        EXPECT_EQ(put.h, 30);
        for (int j = 0; j < put.h; ++j)
            for (int i = 0; i < put.w; ++i) {
                Color want = PixelAt(33 + i, 442 + j);
                if (tinted) want.b = 255;
                // Pixels are checked row by row, w per row, and each one must match the made-up
                // picture's pixel at its own place, so any shift in the copy shows.
                ASSERT_EQ(put.pixels[put.w * j + i], want) << i << ", " << j;
            }
    }
}

TEST(Page, AreaRedrawsAreClippedToThePicture) {
    struct Case {
        int x1, y1, x2, y2;
        int px, py, pw, ph;  // what is put; pw == 0: nothing
    } cases[] = {
        {10, 10, 20, 30, 10, 10, 10, 20},       // inside
        {90, 95, 150, 130, 90, 95, 10, 5},      // over the right and bottom edges of a 100 x 100 picture
        {-5, -8, 4, 2, 0, 0, 4, 2},             // over the top left corner
        {100, 10, 120, 20, 0, 0, 0, 0},         // wholly to the right
        {30, 30, 30, 40, 0, 0, 0, 0},           // no width
    };
    Page page = PageWithPicture(100, 100);
    // Areas are added in case order, so area k is the area of case k.
    for (const Case& c : cases) AddStoredArea(page, c.x1, c.y1, c.x2, c.y2);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE("case " + std::to_string(k));
        RecordingScreen screen;
        page.DrawAreaHighlighted(static_cast<int>(k), screen);
        if (c.pw == 0) {
            EXPECT_TRUE(screen.puts.empty());
            continue;
        }
        ASSERT_EQ(screen.puts.size(), 1u);
        const Put& put = screen.puts[0];
        EXPECT_EQ(put.x, c.px);
        EXPECT_EQ(put.y, c.py);
        EXPECT_EQ(put.w, c.pw);
        EXPECT_EQ(put.h, c.ph);
        // The last put pixel must be the tinted picture pixel at the clipped rectangle's bottom
        // right corner, which shows the copy starts at the clipped origin.
        Color want = PixelAt(c.px + c.pw - 1, c.py + c.ph - 1);
        want.b = 255;
        EXPECT_EQ(put.pixels.back(), want);
    }
}

TEST(Page, PageWithoutPictureKeepsItsAreasAndDrawsNothing) {
    FakePictures pictures;
    pictures.missing = {"gone.png"};
    Page page("gone.png", std::ref(pictures));
    EXPECT_TRUE(page.image.Empty());
    // AddArea scales this to (33, 442)-(712, 472), so (100, 450) falls inside area 0.
    page.AddArea(ClickArea{44, 590, 950, 630, false, "Prog-1-0"});
    EXPECT_EQ(page.FindAreaAt(100, 450), 0);
    RecordingScreen screen;
    page.DrawAreaHighlighted(0, screen);
    page.DrawAreaPlain(0, screen);
    page.DrawAreaPlain(5, screen);  // no such area
    EXPECT_TRUE(screen.puts.empty());
}

TEST(Page, FailedLoadLeavesThePictureAsItWas) {
    Page page = PageWithPicture(50, 40);
    Color* before = page.image.pixels;
    FakePictures pictures;
    pictures.missing = {"broken.png"};
    // A failed load returns false and leaves the pixel pointer and the 50-pixel width unchanged;
    // the next load takes the loader's default width of 720.
    EXPECT_FALSE(page.LoadPageImage("broken.png", std::ref(pictures)));
    EXPECT_EQ(page.image.pixels, before);
    EXPECT_EQ(page.image.width, 50);
    EXPECT_TRUE(page.LoadPageImage("other.png", std::ref(pictures)));
    EXPECT_EQ(page.image.width, 720);
}

TEST(Page, CopiesOfAPageShareThePicture) {
    Page page = PageWithPicture(20, 20);
    Page copy = page;
    copy.AddArea(ClickArea{0, 0, 4, 4, true, "menu"});
    EXPECT_EQ(copy.image.pixels, page.image.pixels);
    EXPECT_EQ(page.image.Owners(), 2);
    EXPECT_TRUE(page.areas.empty());
    // 4 * 0.75 = 3; the areas are the copy's own, while the pixels are shared with the original.
    EXPECT_EQ(copy.areas[0].x2, 3);  // 4 * 0.75
}

}  // namespace
