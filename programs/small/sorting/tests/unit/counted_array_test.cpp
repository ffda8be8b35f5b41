// The counted operations, what they show while display is on, the shuffle and the bars' places.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bar_geometry.h"
#include "counted_array.h"
#include "sorts.h"

namespace {

// Records every call as text, with std::to_string's six decimals, so the test can compare what a
// view would show.
struct RecordingView : BarView {
    std::vector<std::string> shown;
    void ShowRead(int i, double v) override { shown.push_back("read " + std::to_string(i) + "=" + std::to_string(v)); }
    void ShowSwap(int i, double vi, int j, double vj) override {
        shown.push_back("swap " + std::to_string(i) + "=" + std::to_string(vi) + " " + std::to_string(j) + "=" +
                        std::to_string(vj));
    }
};

}  // namespace

TEST(CountedArray, ReadsAndExchangesAreCountedAndShownOnlyWithDisplay) {
    for (bool display : {false, true}) {
        std::vector<double> v = {0.25, 0.5, 0.75};
        RecordingView view;
        CountedArray a(v, display, &view);
        EXPECT_EQ(a.Read(1), 0.5);
        a.Swap(0, 2);
        a.Swap(1, 1);  // a place with itself counts the same
        EXPECT_EQ(v, (std::vector<double>{0.75, 0.5, 0.25}));
        // One read plus two exchanges at 2 each gives 1 + 2 + 2 = 5 reads and 2 + 2 = 4 writes.
        EXPECT_EQ(a.lectures, 5);
        EXPECT_EQ(a.ecritures, 4);
        if (display)
            EXPECT_EQ(view.shown, (std::vector<std::string>{"read 1=0.500000", "swap 0=0.750000 2=0.250000",
                                                            "swap 1=0.500000 1=0.500000"}));
        else
            EXPECT_TRUE(view.shown.empty());
        a.ResetCounters();
        EXPECT_EQ(a.lectures + a.ecritures, 0);
    }
}

TEST(CountedArray, EveryPauseOfASortIsAReadOrAnExchange) {
    // What the demonstration's time must cover: a pause per read and per exchange, L - E / 2 in all.
    std::vector<double> v;
    FillArray(v, 30);
    // A fixed scramble of the filled values, so the sort has work to do.
    for (int i = 0; i < 30; ++i) std::swap(v[i], v[(7 * i + 3) % 30]);
    RecordingView view;
    CountedArray a(v, true, &view);
    BubbleSort(a);
    // Each exchange adds 2 to both counters but is shown once, so the shown calls are L − E reads
    // plus E / 2 exchanges.
    EXPECT_EQ(long(view.shown.size()), a.lectures - a.ecritures / 2);
}

TEST(Shuffle, ExchangesEachPlaceWithARandomOneAndKeepsTheValues) {
    std::vector<double> v;
    FillArray(v, 5);
    EXPECT_EQ(v, (std::vector<double>{0.2, 0.4, 0.6, 0.8, 1.0}));
    std::vector<int> numbers = {7, 3, 12, 4, 0};  // % 5: 2, 3, 2, 4, 0
    size_t next = 0;
    CountedArray a(v, false, nullptr);
    Shuffle(a, [&] { return numbers[next++]; });
    // (0 2) (1 3) (2 2) (3 4) (4 0)
    EXPECT_EQ(v, (std::vector<double>{0.4, 0.8, 0.2, 1.0, 0.6}));
    // Shuffle calls the source exactly once per place.
    EXPECT_EQ(next, 5u);
}

TEST(BarGeometry, ThirtyBarsInA512Window) {
    BarGeometry g(512, 30);
    // 0.8 × 512 = 409.6 truncates to 409, and Step is 409 / 30 = 13.
    EXPECT_EQ(g.BarMax(), 409);
    EXPECT_EQ(g.Step(), 13);
    BarRect r = g.Bar(29, 1.0);
    // Left is 13 × i plus 512 / 10 = 51, and the foot is 9 × 512 / 10 = 460, so a full bar starts
    // at y = 51.
    EXPECT_EQ(r.x, 13 * 29 + 51);
    EXPECT_EQ(r.y, 460 - 409);
    // Bars 13 apart leave one pixel of gap, hence 12 wide.
    EXPECT_EQ(r.w, 12);
    EXPECT_EQ(r.h, 409);
    r = g.Bar(0, 1.0 / 30);
    EXPECT_EQ(r.x, 51);
    EXPECT_EQ(r.h, 13);  // trunc(409 / 30)
    EXPECT_EQ(r.y + r.h, 460);
    BarRect c = g.Column(2);
    // Column(2) starts at 2 × 13 + 51 and spans the full step and BarMax.
    EXPECT_EQ(c.x, 77);
    EXPECT_EQ(c.y, 51);
    EXPECT_EQ(c.w, 13);
    EXPECT_EQ(c.h, 409);
}

TEST(BarGeometry, NarrowBarsAndTooManyElements) {
    BarGeometry one(512, 409);
    EXPECT_TRUE(one.Drawable());
    // 409 / 409 = 1 gives one-pixel bars, drawn without a gap.
    EXPECT_EQ(one.Bar(3, 0.5).w, 1);
    // 409 / 410 = 0, so the step vanishes and nothing can be drawn.
    EXPECT_FALSE(BarGeometry(512, 410).Drawable());
}
