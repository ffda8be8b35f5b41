// Off-screen pictures: shared handles, drawing into them, putting them on a page
// (a window record set up by hand; repaints are gathered, so no screen is needed).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/state.h"
#include "vantor/draw2d.h"
#include "vantor/offscreen.h"

namespace {

// Sets the library as started for the scope of one test; on leaving, it also clears the current
// window, so no test leaves the state pointing at its local window record.
struct Started {
    Started() { State().initialized = true; }
    ~Started() {
        State().initialized = false;
        State().current = nullptr;
    }
};

}  // namespace

TEST(Offscreen, CopiesShareOnePictureFreedWithTheLastInAnyOrder) {
    Started started;
    std::array<int, 3> order = {0, 1, 2};
    // next_permutation from the sorted {0, 1, 2} visits all six delete orders before returning
    // false.
    do {
        auto* first = new OffscreenBitmap(8, 8);
        SharedBitmap* shared = first->Shared();
        // The copy constructor, the assignment below and a copy of that copy must all hold first's
        // shared picture, which outlives deleting first.
        std::array<OffscreenBitmap*, 3> copies = {new OffscreenBitmap(*first), nullptr, nullptr};
        copies[1] = new OffscreenBitmap;
        *copies[1] = *copies[0];
        copies[2] = new OffscreenBitmap(*copies[1]);
        delete first;
        for (int i : order) {
            EXPECT_EQ(copies[i]->Shared(), shared);
            EXPECT_EQ(copies[i]->Width(), 8);
            delete copies[i];  // AddressSanitizer reports a double or missing free
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(Offscreen, AssignmentReleasesAndSelfAssignmentKeeps) {
    Started started;
    OffscreenBitmap a(4, 4), empty;
    OffscreenBitmap& alias = a;
    // Self-assignment through a reference must keep the 4 by 4 picture rather than release it
    // first.
    a = alias;
    EXPECT_EQ(a.Width(), 4);
    a = empty;
    EXPECT_TRUE(a.IsEmpty());
    OffscreenBitmap b(2, 2);
    // Assigning a temporary releases b's 2 by 2 share and takes the 3 by 5 picture.
    b = OffscreenBitmap(3, 5);
    EXPECT_EQ(b.Height(), 5);
}

TEST(Offscreen, ImpossibleSizesGiveAPictureInsteadOfEndingTheProgram) {
    Started started;
    struct Case { int w, h, expectW, expectH; };
    // Each side is clamped on its own: 100000 becomes 8192, 1 << 30 becomes 8192, and a width of
    // -5 becomes 0, yet the picture is still not empty.
    for (Case c : {Case{100000, 100000, 8192, 8192}, Case{-5, 7, 0, 7}, Case{20, 1 << 30, 20, 8192}}) {
        OffscreenBitmap b(c.w, c.h);
        EXPECT_FALSE(b.IsEmpty());
        EXPECT_EQ(b.Width(), c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(b.Height(), c.expectH) << c.w << "x" << c.h;
    }
}

TEST(Offscreen, PutOnAPageCopiesItsPixelsAndRepaintsItsRectangle) {
    Started started;
    WindowRecord win;
    win.size = IntPoint2(200, 200);
    win.pages.resize(1);
    win.pages[0].pixels.reset(new PixelBuffer(200, 200));
    State().current = &win;

    OffscreenBitmap sprite(32, 32);
    std::vector<Color> fill(32 * 32, Blue);
    sprite.PutColorImage(0, 0, fill.data(), 32, 32);
    sprite.DrawPoint(1, 2, Red);
    unsigned char grey[2] = {0, 255};
    sprite.PutGreyImage(30, 31, grey, 2, 1);

    // Gathering means the put only records its rectangle; this page has no canvas to post to.
    NoRefreshBegin();
    PutOffscreenBitmap(100, 50, sprite);
    EXPECT_EQ(win.pages[0].gathered, Rect(100, 50, 32, 32));
    PixelBuffer& page = *win.pages[0].pixels;
    EXPECT_EQ(page.At(100, 50), PackColor(Blue));
    EXPECT_EQ(page.At(101, 52), PackColor(Red));
    // The grey pair written at (30, 31) lands at (130, 81) as black for 0 and at (131, 81) as
    // white for 255.
    EXPECT_EQ(page.At(130, 81), 0u);
    EXPECT_EQ(page.At(131, 81), 0xFFFFFFu);
    EXPECT_EQ(page.At(132, 82), 0xFFFFFFu);  // nothing beyond the picture

    PixelBuffer before = page;
    // Two xor puts at the same place cancel, leaving the page as it was.
    PutOffscreenBitmap(90, 40, sprite, true);
    PutOffscreenBitmap(90, 40, sprite, true);
    EXPECT_EQ(page.pixels, before.pixels);  // xor twice restores
    // The depth from NoRefreshBegin is undone by hand, without calling NoRefreshEnd.
    win.noRefreshDepth = 0;
}
