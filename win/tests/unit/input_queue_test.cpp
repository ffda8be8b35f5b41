// The input queue and the waiting calls, on a library state set up by hand
// (no display: the GUI thread's handlers are stood in for by PushEvent; the
// two windows count as open, though no frame shows them).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/state.h"
#include "guarded_child.h"
#include "input/event_queue.h"
#include "vantor/input.h"
#include "vantor/windows.h"

namespace {

class InputQueue : public ::testing::Test {
protected:
    void SetUp() override {
        LibraryState& st = State();
        st.initialized = true;
        st.terminated = false;
        win.size = IntPoint2(400, 300);
        win.pages.resize(2);
        other.size = IntPoint2(100, 100);
        other.pages.resize(1);
        st.current = &win;
        st.openWindows = {&win, &other};
        st.events.clear();
    }
    void TearDown() override {
        State().events.clear();
        State().current = nullptr;
        State().openWindows.clear();
        State().initialized = false;
    }
    static Event Make(EventType t, Window w, int sub, int button = 1, int key = 0, int x = 1, int y = 2) {
        Event e;
        e.type = t, e.win = w, e.subWin = sub, e.button = button, e.key = key, e.x = x, e.y = y;
        return e;
    }
    WindowRecord win, other;
};

TEST_F(InputQueue, TheOldestIsDroppedBeyondTenThousand) {
    for (int i = 0; i < 10001; ++i) PushEvent(Make(KeyDown, &win, 0, 0, i));
    ASSERT_EQ(State().events.size(), 10000u);
    EXPECT_EQ(State().events.front().key, 1);
    EXPECT_EQ(State().events.back().key, 10000);
}

TEST_F(InputQueue, GetMouseTakesThePressOfTheActivePageAndDropsTheRest) {
    PushEvent(Make(Motion, &win, 0));
    PushEvent(Make(ButtonDown, &other, 0, 3));   // another window
    PushEvent(Make(ButtonDown, &win, 1, 2));     // another page
    PushEvent(Make(KeyDown, &win, 0, 0, 65));
    PushEvent(Make(ButtonUp, &win, 0));
    PushEvent(Make(ButtonDown, &win, 0, 1, 0, 33, 44));
    PushEvent(Make(KeyDown, &win, 0, 0, 66));
    int x = 0, y = 0;
    EXPECT_EQ(GetMouse(x, y), 1);
    EXPECT_EQ(x, 33);
    EXPECT_EQ(y, 44);
    ASSERT_EQ(State().events.size(), 1u);  // what came after stays
    EXPECT_EQ(PollKey(), 66);
}

TEST_F(InputQueue, AnyWindowCallsTakeWhatComesFirst) {
    PushEvent(Make(ButtonUp, &win, 0));
    PushEvent(Make(ButtonDown, &other, 0, 3, 0, 7, 8));
    int x, y, sub;
    Window w = nullptr;
    EXPECT_EQ(AnyGetMouse(x, y, w, sub), 3);
    EXPECT_EQ(w, &other);
    PushEvent(Make(KeyDown, &win, 1, 0, 318));
    EXPECT_EQ(AnyGetKey(w, sub), 318);
    EXPECT_EQ(sub, 1);
}

TEST_F(InputQueue, PollKeyReadsTwoCodesOfALetterAndLosesOtherEvents) {
    PushEvent(Make(Motion, &win, 0));
    PushEvent(Make(KeyDown, &win, 0, 0, 65));
    PushEvent(Make(KeyDown, &win, 0, 0, 97));
    EXPECT_EQ(PollKey(), 65);
    EXPECT_EQ(PollKey(), 97);
    EXPECT_EQ(PollKey(), 0);
}

TEST_F(InputQueue, GetEventWaitsInStepsOfFifteenMilliseconds) {
    using Clock = std::chrono::steady_clock;
    Event ev;
    auto t0 = Clock::now();
    GetEvent(0, ev);
    EXPECT_EQ(ev.type, NoEvent);
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(10));
    t0 = Clock::now();
    GetEvent(10, ev);  // looks once, sleeps 15 ms, returns
    auto waited = Clock::now() - t0;
    EXPECT_EQ(ev.type, NoEvent);
    EXPECT_GE(waited, std::chrono::milliseconds(15));
    EXPECT_LT(waited, std::chrono::milliseconds(60));
    PushEvent(Make(ButtonUp, &other, 0, 2));
    GetEvent(-1, ev);  // any type, any window
    EXPECT_EQ(ev.type, ButtonUp);
    EXPECT_EQ(ev.win, &other);
}

// A time limit of ms waits until the first multiple of 15 ms beyond it.
TEST_F(InputQueue, GetEventGivesUpAtTheFirstMultipleOfFifteenBeyondItsLimit) {
    using Clock = std::chrono::steady_clock;
    struct Case { int ms, waitsMs; };
    for (Case c : {Case{1, 15}, Case{14, 15}, Case{15, 30}, Case{29, 30}, Case{30, 45}}) {
        SCOPED_TRACE(c.ms);
        Event ev;
        auto t0 = Clock::now();
        GetEvent(c.ms, ev);
        double waited = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        EXPECT_EQ(ev.type, NoEvent);
        EXPECT_GE(waited, c.waitsMs);
        EXPECT_LT(waited, c.waitsMs + 14.0);
    }
}

// A GetEvent that fails says why and leaves ev as the program had it.
TEST_F(InputQueue, AFailingGetEventLeavesTheEventAsItWas) {
    struct Case { const char* name; bool initialized; bool current; const char* line; };
    const Case cases[] = {
        {"before the first window", false, false, "Vantor Error: Vantor not initialized!\n"},
        {"no current window", true, false, "Vantor Error: No current window!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State().initialized = c.initialized;
        State().current = c.current ? &win : nullptr;
        Event ev = Make(KeyDown, &other, 0, 0, 65);
        testing::internal::CaptureStderr();
        GetEvent(0, ev);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
        EXPECT_EQ(ev.type, KeyDown);
        EXPECT_EQ(ev.key, 65);
        EXPECT_EQ(ev.win, &other);
    }
}

// GetEvent with a time limit is the programs' clock: it looks at 0, 15, 30...
// ms and sleeps in between, so an event that comes during its only sleep is
// left for the next call.
TEST_F(InputQueue, GetEventWithATimeLimitSleepsThroughAnArrival) {
    std::thread gui([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        PushEvent(Make(KeyDown, &win, 0, 0, 65));
    });
    Event ev;
    GetEvent(10, ev);
    gui.join();
    EXPECT_EQ(ev.type, NoEvent);
    ASSERT_EQ(State().events.size(), 1u);
    GetEvent(0, ev);
    EXPECT_EQ(ev.type, KeyDown);
}

// The waits without a time limit return as soon as the event is queued, not
// at their next look a polling period later.
TEST_F(InputQueue, UntimedWaitsWakeWhenTheEventIsQueued) {
    using Clock = std::chrono::steady_clock;
    struct Wait { const char* name; std::function<void()> call; Event pushed; };
    int x, y, sub;
    Window w;
    Event any;
    const Wait waits[] = {
        {"GetMouse", [&] { GetMouse(x, y); }, Make(ButtonDown, &win, 0)},
        {"GetKey", [&] { GetKey(); }, Make(KeyDown, &win, 0, 0, 65)},
        {"AnyGetMouse", [&] { AnyGetMouse(x, y, w, sub); }, Make(ButtonDown, &other, 0)},
        {"AnyClick", [&] { AnyClick(); }, Make(ButtonDown, &win, 1)},
        {"AnyGetKey", [&] { AnyGetKey(w, sub); }, Make(KeyDown, &other, 0, 0, 66)},
        {"GetEvent(-1)", [&] { GetEvent(-1, any); }, Make(Motion, &other, 0)},
    };
    for (const Wait& wait : waits) {
        std::vector<double> lateMs;
        for (int n = 0; n < 9; ++n) {
            Clock::time_point pushedAt;
            std::thread gui([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20 + n));  // the call waits by then
                pushedAt = Clock::now();
                PushEvent(wait.pushed);
            });
            wait.call();
            auto returnedAt = Clock::now();
            gui.join();
            lateMs.push_back(std::chrono::duration<double, std::milli>(returnedAt - pushedAt).count());
        }
        std::sort(lateMs.begin(), lateMs.end());
        EXPECT_LT(lateMs[4], 4.0) << wait.name << " returned a median " << lateMs[4] << " ms after the event";
        EXPECT_TRUE(State().events.empty());
    }
}

// Once the program has closed every window, nothing could end a wait in any
// window: it returns 0 at once with a line, and TerminateVantor does not ask
// for a click. Each runs in a guarded child, where a wait that never returned
// would be stopped.
TEST_F(InputQueue, WithNoWindowOpenNothingWaitsForInput) {
    LibraryState& st = State();
    st.openWindows.clear();
    st.current = nullptr;
    int x = -7, y = -7, sub = -7;
    Window w = &other;
    struct Wait { const char* name; std::function<int()> call; };
    const Wait waits[] = {
        {"AnyClick", [] { return AnyClick(); }},
        {"AnyGetMouse", [&] { return AnyGetMouse(x, y, w, sub); }},
        {"AnyGetKey", [&] { return AnyGetKey(w, sub); }},
    };
    unit_support::ChildGuard guard;
    guard.seconds = 5;
    for (const Wait& wait : waits) {
        SCOPED_TRACE(wait.name);
        std::string said = unit_support::ReadInChild(
            [&] {
                testing::internal::CaptureStderr();
                int got = wait.call();
                std::string err = testing::internal::GetCapturedStderr();
                bool untouched = x == -7 && y == -7 && sub == -7 && w == &other;
                return std::to_string(got) + (untouched ? " untouched " : " changed ") + err;
            },
            guard);
        EXPECT_EQ(said, "0 untouched Vantor Error: No open window!\n");
        st.initialized = false;  // no window was ever opened
        said = unit_support::ReadInChild(
            [&] {
                testing::internal::CaptureStderr();
                int got = wait.call();
                return std::to_string(got) + " " + testing::internal::GetCapturedStderr();
            },
            guard);
        st.initialized = true;
        EXPECT_EQ(said, "0 Vantor Error: Vantor not initialized!\n");
    }
    st.guiRunning = true;  // as after the start: termination ends it
    std::string said = unit_support::ReadInChild(
        [] {
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            TerminateVantor(true);
            std::string out = testing::internal::GetCapturedStdout(), err = testing::internal::GetCapturedStderr();
            return "out=" + out + " err=" + err + " terminated=" + std::to_string(State().terminated);
        },
        guard);
    st.guiRunning = false;
    EXPECT_EQ(said, "out= err= terminated=1");
}

TEST_F(InputQueue, ThreeDimensionalPagesRefuseGetMouseAndGetKey) {
    win.pages[0].type = Window3D;
    int x, y;
    EXPECT_EQ(GetMouse(x, y), -1);
    EXPECT_EQ(GetKey(), -1);
    State().current = nullptr;
    EXPECT_EQ(GetMouse(x, y), 0);
    EXPECT_EQ(GetKey(), 0);
}

TEST_F(InputQueue, PositionsAreClampedToTheDrawingArea) {
    struct Case { int x, y, cx, cy; };
    for (Case c : {Case{-5, 10, 0, 10}, Case{500, 10, 400, 10}, Case{10, 300, 10, 300}, Case{10, 301, 10, 300},
                   Case{400, -1, 400, 0}}) {
        IntPoint2 p = ClampToCanvas(&win, IntPoint2(c.x, c.y));
        EXPECT_EQ(p.x, c.cx);
        EXPECT_EQ(p.y, c.cy);
    }
}

}  // namespace
