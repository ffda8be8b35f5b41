// Gathering of repaints between NoRefreshBegin and NoRefreshEnd, on a window
// record set up by hand (nothing is posted to a screen while gathering).
#include <gtest/gtest.h>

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
