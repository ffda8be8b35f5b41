// Sleeping while a program waits by polling: an idle program's short sleeps
// are paid ahead in one polling period, the sum of its sleeps stays what it
// asked, input ends a paid-ahead sleep at once, and a program that draws
// something new sleeps exactly as it asks.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/state.h"
#include "input/event_queue.h"
#include "input/idle_pacing.h"
#include "vantor/draw2d.h"
#include "vantor/input.h"

namespace {

using std::chrono::milliseconds;
using Duration = IdlePacer::Duration;
using Clock = std::chrono::steady_clock;

const Duration kPeriod = IdlePacer::kPeriod;

// The rule alone: what each of a run of sleeps plans, slept as planned.
struct Step {
    int askedMs;
    bool idle;           // the program's last look found nothing, nothing drawn since
    int leastMs, mostMs;  // the plan
    int creditAfterMs;
};

TEST(IdlePacer, ShortSleepsOfAnIdleProgramArePaidAheadAndAddUp) {
    const std::vector<Step> steps = {
        {1, false, 1, 1, 0},    // not idle: exactly as asked, nothing ahead
        {1, true, 1, 15, 14},   // idle: a whole period, 14 ms ahead
        {1, true, 0, 0, 13},    // taken from what was slept ahead
        {5, true, 0, 0, 8},
        {5, true, 0, 0, 3},
        {5, true, 2, 12, 10},   // 3 ms ahead are not enough: sleeps again up to a period
        {20, true, 10, 10, 0},  // a long sleep is never stretched; it uses what is ahead
        {5, false, 5, 5, 0},    // activity: as asked again
        {14, true, 14, 15, 1},  // just short of a period
    };
    IdlePacer pacer;
    Duration asked(0), slept(0);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        if (s.idle) pacer.EmptyPoll(7);
        else pacer.Activity();
        IdlePacer::Plan plan = pacer.PlanSleep(milliseconds(s.askedMs));
        EXPECT_EQ(plan.least, milliseconds(s.leastMs));
        EXPECT_EQ(plan.most, milliseconds(s.mostMs));
        EXPECT_EQ(plan.watch, s.mostMs > s.leastMs);
        if (plan.watch) {
            EXPECT_EQ(plan.seen, 7u);
        }
        pacer.Slept(milliseconds(s.askedMs), plan, plan.most);
        EXPECT_EQ(pacer.Credit(), milliseconds(s.creditAfterMs));
        asked += milliseconds(s.askedMs);
        slept += plan.most;
    }
    // Slept in all: what was asked, plus what is still ahead.
    EXPECT_EQ(slept, asked + pacer.Credit());
}

TEST(IdlePacer, InputEndsAPaidAheadSleepAndOnlyThePlanCounts) {
    IdlePacer pacer;
    pacer.EmptyPoll(0);
    IdlePacer::Plan plan = pacer.PlanSleep(milliseconds(1));
    ASSERT_TRUE(plan.watch);
    pacer.Slept(milliseconds(1), plan, milliseconds(3));  // a key came after 3 ms
    EXPECT_EQ(pacer.Credit(), milliseconds(2));
    // The system sleeping longer than planned gives nothing ahead.
    IdlePacer plain;
    IdlePacer::Plan p = plain.PlanSleep(milliseconds(5));
    plain.Slept(milliseconds(5), p, milliseconds(9));
    EXPECT_EQ(plain.Credit(), Duration(0));
    pacer.EmptyPoll(0);
    plan = pacer.PlanSleep(milliseconds(10));
    pacer.Slept(milliseconds(10), plan, milliseconds(200));
    EXPECT_EQ(pacer.Credit(), kPeriod - milliseconds(10));
}

// A change made before an empty look still counts until the next sleep:
// draw, look, sleep is as busy as look, draw, sleep.
TEST(IdlePacer, AChangeSinceTheLastSleepOutweighsAnEmptyLook) {
    IdlePacer pacer;
    pacer.Activity();
    pacer.EmptyPoll(3);
    EXPECT_FALSE(pacer.Idle());
    IdlePacer::Plan plan = pacer.PlanSleep(milliseconds(5));
    EXPECT_FALSE(plan.watch);
    EXPECT_EQ(plan.most, milliseconds(5));
    pacer.Slept(milliseconds(5), plan, plan.most);
    // The sleep closes the pass: an empty look with no change since makes the program idle.
    pacer.EmptyPoll(3);
    EXPECT_TRUE(pacer.Idle());
    EXPECT_TRUE(pacer.PlanSleep(milliseconds(5)).watch);
}

// ---------------------------------------------------------------- with the queue and the clock

class PolledWait : public ::testing::Test {
protected:
    void SetUp() override {
        LibraryState& st = State();
        st.initialized = true;
        st.terminated = false;
        win.size = IntPoint2(100, 100);
        win.pages.resize(1);
        win.pages[0].pixels.reset(new PixelBuffer(100, 100));
        win.pages[0].repaint.posted = true;  // no canvas here: the requests only gather
        st.current = &win;
        st.events.clear();
        ProgramPacer() = IdlePacer();
    }
    void TearDown() override {
        State().events.clear();
        State().current = nullptr;
        State().initialized = false;
        ProgramPacer() = IdlePacer();
    }
    static long Sleeps() {  // the thread's voluntary context switches
        rusage u;
        getrusage(RUSAGE_THREAD, &u);
        return u.ru_nvcsw;
    }
    static Event Key(int code) {
        Event e;
        e.type = KeyDown, e.key = code, e.win = State().current, e.subWin = 0;
        return e;
    }
    WindowRecord win;
};

// tumblok2's wait for O or N: a millisecond's sleep and a look at the keys.
TEST_F(PolledWait, AMillisecondPollWakesOncePerPeriodAndKeepsItsTime) {
    const int passes = 600;
    long sleeps0 = Sleeps();
    Clock::time_point t0 = Clock::now();
    for (int i = 0; i < passes; ++i) {
        SleepMs(1);
        ASSERT_EQ(PollKey(), 0);
        FillRect(10, 10, 5, 5, Red);  // drawn again where it stands: changes nothing after the first time
    }
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    long sleeps = Sleeps() - sleeps0;
    // 600 passes ask for 600 ms: slept in about 40 periods, not 600 sleeps.
    EXPECT_LE(sleeps, 80) << ms << " ms";
    EXPECT_GE(ms, passes - 15.0);
}

// The same loop drawing something new at every pass sleeps as it asks.
TEST_F(PolledWait, AProgramThatDrawsSomethingNewSleepsAsItAsks) {
    const int passes = 100;
    long sleeps0 = Sleeps();
    for (int i = 0; i < passes; ++i) {
        SleepMs(1);
        ASSERT_EQ(PollKey(), 0);
        FillRect(10, 10, 5, 5, i % 2 ? Red : Blue);
    }
    // (A sleep may now and then end without the thread giving up the processor.)
    EXPECT_GE(Sleeps() - sleeps0, passes * 3 / 4);
    EXPECT_EQ(ProgramPacer().Credit(), Duration(0));
}

// A game loop in either order: drawing something new keeps every sleep as
// asked; drawing what already stands leaves the polls paced.
TEST_F(PolledWait, EitherOrderOfDrawingAndLookingIsPacedByWhatChanged) {
    struct Case {
        const char* name;
        bool drawFirst, drawsSomethingNew;
    };
    const Case cases[] = {
        {"look, draw new, sleep", false, true},
        {"draw new, look, sleep", true, true},
        {"look, draw the same, sleep", false, false},
        {"draw the same, look, sleep", true, false},
    };
    const int passes = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramPacer() = IdlePacer();
        long sleeps0 = Sleeps();
        for (int i = 0; i < passes; ++i) {
            Color color = c.drawsSomethingNew && i % 2 ? Red : Blue;
            if (c.drawFirst) FillRect(10, 10, 5, 5, color);
            ASSERT_EQ(PollKey(), 0);
            if (!c.drawFirst) FillRect(10, 10, 5, 5, color);
            SleepMs(1);
        }
        long sleeps = Sleeps() - sleeps0;
        if (c.drawsSomethingNew) {
            EXPECT_GE(sleeps, passes * 3 / 4);
        } else {
            EXPECT_LE(sleeps, passes / 4);  // about one wake per 15 ms period
        }
    }
}

// A key pressed while a period is slept ahead is seen at once, not at its end.
TEST_F(PolledWait, AKeyEndsTheSleepAtOnce) {
    // Timing on a busy machine: one clean run of three is enough.
    double best = 1e9;
    for (int attempt = 0; attempt < 3 && best >= 10; ++attempt) {
        ProgramPacer() = IdlePacer();
        ASSERT_EQ(PollKey(), 0);  // idle from here
        std::thread presser([] {
            std::this_thread::sleep_for(milliseconds(2));
            PushEvent(Key(79));
        });
        Clock::time_point t0 = Clock::now();
        SleepMs(1);
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        presser.join();
        EXPECT_EQ(PollKey(), 79);
    }
    EXPECT_LT(best, 10.0) << "the key waited for the end of the period";
}

// A key that came between the look and the sleep: the sleep is not stretched.
TEST_F(PolledWait, AKeyQueuedBeforeTheSleepIsNotSleptThrough) {
    double best = 1e9;
    for (int attempt = 0; attempt < 3 && best >= 10; ++attempt) {
        ProgramPacer() = IdlePacer();
        ASSERT_EQ(PollKey(), 0);
        PushEvent(Key(78));
        Clock::time_point t0 = Clock::now();
        SleepMs(1);
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        EXPECT_EQ(PollKey(), 78);
    }
    EXPECT_LT(best, 10.0) << "the key waited for the end of the period";
    uint64_t seen = ArrivalCount();
    PushEvent(Key(78));
    EXPECT_TRUE(AwaitArrivalUntil(seen, Clock::now() + std::chrono::seconds(5)));  // returns at once
}

// flipora's and metro's waits for a click or a key: the thread sleeps until
// the input comes, without looking at the queue every few milliseconds.
TEST_F(PolledWait, AWaitForAKeySleepsUntilItComes) {
    std::thread presser([] {
        std::this_thread::sleep_for(milliseconds(400));
        PushEvent(Key(65));
    });
    long sleeps0 = Sleeps();
    Clock::time_point t0 = Clock::now();
    EXPECT_EQ(GetKey(), 65);
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    long sleeps = Sleeps() - sleeps0;
    presser.join();
    EXPECT_GE(ms, 390.0);
    EXPECT_LE(sleeps, 5) << "the wait woke " << sleeps << " times in " << ms << " ms";
}

}  // namespace
