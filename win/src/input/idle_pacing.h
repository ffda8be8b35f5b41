// Sleeping at little cost while a program waits by polling.
//
// A game that waits for a key in a loop of a short SleepMs and a PollKey
// wakes up to a thousand times a second, and each wake costs the processor
// far more than the look at the queue. While the program is idle (its last
// look at the queue found nothing, and nothing it drew since its last sleep
// changed a pixel), a short sleep is paid ahead: the thread sleeps a whole polling
// period at once, or until input arrives, and the program's next sleeps take
// from the time already slept. Its sleeps still add up to what it asked
// (within one period), its passes keep their number, and input is seen as
// soon as it comes. A program that draws something new, or changes what a 3D
// page shows, sleeps exactly as it asks, whether it draws before or after its
// look at the queue.
#pragma once
#include <chrono>
#include <cstdint>

// The rule, apart from clocks and threads. User thread only.
class IdlePacer {
public:
    using Duration = std::chrono::nanoseconds;
    // How far a sleep is paid ahead: the period at which waiting calls look
    // at the queue.
    static constexpr Duration kPeriod = std::chrono::milliseconds(15);

    // A sleep's bounds: it lasts at least `least`, and, when `watch` is set,
    // up to `most` unless input arrives after `seen` was counted.
    struct Plan {
        Duration least{0}, most{0};
        bool watch = false;
        uint64_t seen = 0;
    };

    // A look at the queue found it empty; `seen` arrivals were counted before it.
    // A change made since the last sleep keeps the program busy: a loop that
    // draws first and looks afterwards is as busy as one that looks first.
    void EmptyPoll(uint64_t seen) {
        idle_ = !activeSinceSleep_;
        seen_ = seen;
    }
    // The program took an event or changed what a page shows.
    void Activity() {
        idle_ = false;
        activeSinceSleep_ = true;
    }

    Plan PlanSleep(Duration asked) const;
    // After a sleep planned for `asked` that lasted `slept`.
    void Slept(Duration asked, const Plan& plan, Duration slept);

    Duration Credit() const { return credit_; }
    bool Idle() const { return idle_; }

private:
    bool idle_ = false;
    bool activeSinceSleep_ = false;
    uint64_t seen_ = 0;
    Duration credit_{0};  // slept ahead of what the program asked
};

// The program's pacer: its sleeps, its looks at the queue and its drawings.
IdlePacer& ProgramPacer();

// GetEvent found the queue empty; `seen` arrivals were counted before its last look.
void NoteEmptyPoll(uint64_t seen);
// The program took an event from the queue.
void NoteEventTaken();
// A drawing call changed pixels of a page, or a request changed what a 3D page shows.
void NoteScreenChange();
