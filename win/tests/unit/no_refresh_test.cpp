// Gathering of repaints between NoRefreshBegin and NoRefreshEnd, on a window
// record set up by hand (nothing is posted to a screen while gathering).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/state.h"
#include "vantor/draw2d.h"

namespace {

// One window of one page, current, set up by hand.
class NoRefresh : public ::testing::Test {
protected:
    void Open(int w, int h) {
        win.size = IntPoint2(w, h);
        win.pages.resize(1);
        win.pages[0].pixels.reset(new PixelBuffer(w, h));
        State().initialized = true;
        State().current = &win;
    }
    void TearDown() override {
        State().current = nullptr;
        State().initialized = false;
    }
    WindowRecord win;
};

}  // namespace

TEST_F(NoRefresh, DrawingsAreGatheredIntoOneRectanglePerPage) {
    Open(200, 200);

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
}

// A station name of 3000 letters read from a file draws what fits and returns.
TEST_F(NoRefresh, ATextWiderThanAnySurfaceIsDrawnAsFarAsItFits) {
    Open(300, 60);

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
}

// The depths stay between 0 and the largest int whatever the calls: a pop at
// zero and a push past the top are refused with their line, and the pairs
// still work afterwards.
TEST_F(NoRefresh, DepthsStayInRangeAtBothEnds) {
    Open(50, 50);

    struct Case {
        const char* what;
        int start, delta, result;
        const char* line;
    };
    for (Case c : {Case{"a pop at zero", 0, -1, 0, "Cannot NoRefreshPop : Empty Stack\n"},
                   Case{"the lowest delta", 5, INT_MIN, 5, "Cannot NoRefreshPop : Empty Stack\n"},
                   Case{"a push at the top", INT_MAX, 1, INT_MAX, "Cannot NoRefreshPush : Full Stack\n"},
                   Case{"the largest delta", 1, INT_MAX, 1, "Cannot NoRefreshPush : Full Stack\n"},
                   Case{"up to the top", 7, INT_MAX - 7, INT_MAX, ""},
                   Case{"down to zero", INT_MAX, -INT_MAX, 0, ""}, Case{"back to zero", INT_MAX, 0, 0, ""}}) {
        SCOPED_TRACE(c.what);
        AdjustNoRefreshDepth(0);
        if (c.start > 0) {
            ASSERT_EQ(AdjustNoRefreshDepth(c.start), c.start);
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(AdjustNoRefreshDepth(c.delta), c.result);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    }

    // NoRefreshPop with no push: nothing happens, nothing is printed.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) NoRefreshPop();
    EXPECT_EQ(win.noRefreshDepth, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // A window nested as deep as an int goes: one more push is refused and
    // the pops still count down.
    win.noRefreshDepth = INT_MAX;
    testing::internal::CaptureStderr();
    NoRefreshPush();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot NoRefreshPush : Full Stack\n");
    EXPECT_EQ(win.noRefreshDepth, INT_MAX);
    NoRefreshPop();
    EXPECT_EQ(win.noRefreshDepth, INT_MAX - 1);
    win.noRefreshDepth = 1;
    NoRefreshPop();
    EXPECT_EQ(win.noRefreshDepth, 0);
    NoRefreshPush();
    EXPECT_EQ(win.noRefreshDepth, 1);
    NoRefreshPop();
    EXPECT_EQ(win.noRefreshDepth, 0);
}
