// Gathering of repaints between NoRefreshBegin and NoRefreshEnd, on a window
// record set up by hand (nothing is posted to a screen while gathering).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "vantor/draw2d.h"

TEST(NoRefresh, DrawingsAreGatheredIntoOneRectanglePerPage) {
    WindowRecord win;
    win.size = IntPoint2(200, 200);
    win.pages.resize(1);
    win.pages[0].pixels.reset(new PixelBuffer(200, 200));
    LibraryState& st = State();
    st.initialized = true;
    st.current = &win;

    NoRefreshBegin();
    FillRect(0, 0, 10, 10, Red);
    FillRect(100, 100, 10, 10, Red);
    EXPECT_EQ(win.pages[0].gathered, Rect(0, 0, 110, 110));
    NoRefreshBegin();  // nested: ending once still gathers
    DrawLine(10, 10, 20, 5, Blue, 2);
    NoRefreshEnd();
    EXPECT_EQ(win.noRefreshDepth, 1);
    EXPECT_EQ(win.pages[0].gathered, Rect(0, 0, 110, 110));
    EXPECT_EQ(win.pages[0].pixels->At(105, 105), 0xFF0000u);

    EXPECT_EQ(AdjustNoRefreshDepth(2), 2);
    EXPECT_EQ(AdjustNoRefreshDepth(-3), 2);  // "Cannot NoRefreshPop : Empty Stack"
    EXPECT_EQ(AdjustNoRefreshDepth(0), 0);

    st.current = nullptr;
    st.initialized = false;
}

// A station name of 3000 letters read from a file draws what fits and returns.
TEST(NoRefresh, ATextWiderThanAnySurfaceIsDrawnAsFarAsItFits) {
    WindowRecord win;
    win.size = IntPoint2(300, 60);
    win.pages.resize(1);
    win.pages[0].pixels.reset(new PixelBuffer(300, 60));
    LibraryState& st = State();
    st.initialized = true;
    st.current = &win;

    std::string name(3000, 'M');
    NoRefreshBegin();
    DrawString(10, 10, name.c_str(), Black);
    // Twenty thousand letters from 100000 pixels to the left reach across the page.
    DrawString(-100000, 30, std::string(20000, 'M').c_str(), Black);
    // A picture said to be a billion pixels wide: only what lands on the page
    // is read (its first 290 pixels), nothing is allocated for the rest.
    std::vector<unsigned char> red(300, 255), zero(300, 0);
    PutColorImage(10, 50, red.data(), zero.data(), zero.data(), 1 << 30, 1);
    EXPECT_EQ(win.pages[0].pixels->At(299, 50), 0xFF0000u);
    DrawPoint(2147483647, 0, Red);
    const Rect& gathered = win.pages[0].gathered;  // one rectangle holding all of it, no sum overflowing
    EXPECT_EQ(gathered.x, -100000);
    EXPECT_GE(1LL * gathered.x + gathered.w, 300LL);
    // (gathered, never posted: the page has no canvas here)
    int black = 0;
    for (uint32_t p : win.pages[0].pixels->pixels) black += p == 0;
    EXPECT_GT(black, 500);
    EXPECT_EQ(win.pages[0].pixels->At(5, 15), 0xFFFFFFu);

    st.current = nullptr;
    st.initialized = false;
}
