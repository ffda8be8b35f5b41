#include "input/idle_pacing.h"

#include <algorithm>
#include <thread>

#include "input/event_queue.h"
#include "vantor/input.h"

IdlePacer::Plan IdlePacer::PlanSleep(Duration asked) const {
    Plan plan;
    plan.least = std::max(Duration(0), asked - credit_);
    plan.most = plan.least;
    // Only a short sleep of an idle program that is not covered yet is paid ahead.
    if (idle_ && asked < kPeriod && plan.least > Duration(0)) {
        plan.most = kPeriod - credit_;
        plan.watch = true;
        plan.seen = seen_;
    }
    return plan;
}

void IdlePacer::Slept(Duration asked, const Plan& plan, Duration slept) {
    // What the system slept beyond the plan is not counted: a program that
    // is not idle gets exactly the sleeps it asks for.
    Duration paid = std::min(slept, plan.most);
    credit_ = std::clamp(credit_ + paid - asked, Duration(0), kPeriod);
    activeSinceSleep_ = false;
}

IdlePacer& ProgramPacer() {
    static IdlePacer pacer;
    return pacer;
}

void NoteEmptyPoll(uint64_t seen) { ProgramPacer().EmptyPoll(seen); }
void NoteEventTaken() { ProgramPacer().Activity(); }
void NoteScreenChange() { ProgramPacer().Activity(); }

void SleepMs(int ms) {
    if (ms <= 0) {
        std::this_thread::yield();
        return;
    }
    using Clock = std::chrono::steady_clock;
    IdlePacer& pacer = ProgramPacer();
    const IdlePacer::Duration asked = std::chrono::milliseconds(ms);
    const IdlePacer::Plan plan = pacer.PlanSleep(asked);
    const Clock::time_point start = Clock::now();
    if (plan.watch) AwaitArrivalUntil(plan.seen, start + plan.most);
    // Never shorter than asked (less what was slept ahead), input or not.
    std::this_thread::sleep_until(start + plan.least);
    pacer.Slept(asked, plan, Clock::now() - start);
}
