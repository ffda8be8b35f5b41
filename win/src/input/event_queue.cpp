// The input queue: the GUI thread appends, the program's calls take out.
// The program never blocks on the toolkit. The calls that wait without a time
// limit look at the queue again as soon as an event arrives (and once a
// second besides); GetEvent with a time limit looks at 0, 15, 30... ms and
// sleeps in between, since programs use it as their clock.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "core/report.h"
#include "core/state.h"
#include "input/event_queue.h"
#include "input/idle_pacing.h"
#include "vantor/input.h"

namespace {

const size_t kQueueLimit = 10000;
const int kPollMs = 15;
// Each arrival wakes a wait without a time limit; it also looks at the queue
// this often, a wake a second that costs nothing while a program waits.
const std::chrono::seconds kWaitingLook(1);

// Events queued so far, counted so that a waiting call wakes when one comes.
struct Arrivals {
    std::mutex mutex;
    std::condition_variable arrived;
    uint64_t count = 0;
};

Arrivals& TheArrivals() {
    static Arrivals* arrivals = new Arrivals;  // never destroyed: the GUI thread may push while the process ends
    return *arrivals;
}

// Returns when an event arrived after `seen` was counted, or after kWaitingLook.
void AwaitArrival(uint64_t seen) { AwaitArrivalUntil(seen, std::chrono::steady_clock::now() + kWaitingLook); }

// Takes the oldest event of the wanted type (and page, when currentOnly),
// dropping every event before it. Waits until one comes.
bool WaitFor(EventType wanted, bool currentOnly, Event& taken) {
    if (!CheckStarted()) return false;
    LibraryState& st = State();
    // A wait in any window needs one to be open: nothing else could end it.
    if (!currentOnly && st.openWindows.empty()) {
        ReportError("No open window!");
        return false;
    }
    for (;;) {
        uint64_t seen = ArrivalCount();
        {
            std::lock_guard<std::recursive_mutex> lock(GuiLock());
            while (!st.events.empty()) {
                Event e = st.events.front();
                st.events.pop_front();
                if (e.type != wanted) continue;
                if (currentOnly && (e.win != st.current || !st.current || e.subWin != st.current->activePage))
                    continue;
                taken = e;
                NoteEventTaken();
                return true;
            }
        }
        AwaitArrival(seen);
    }
}

// GetMouse and GetKey refuse the current window when it has none, or when its
// active page is a 3D page that turns the view itself.
int RefuseCurrent(const char* refusal) {
    LibraryState& st = State();
    if (!st.current) {
        ReportError("No current window!");
        return 0;
    }
    if (st.current->ActiveType() == Window3D) {
        ReportError(refusal);
        return -1;
    }
    return 1;
}

}  // namespace

uint64_t ArrivalCount() {
    std::lock_guard<std::mutex> lock(TheArrivals().mutex);
    return TheArrivals().count;
}

bool AwaitArrivalUntil(uint64_t seen, std::chrono::steady_clock::time_point until) {
    Arrivals& a = TheArrivals();
    std::unique_lock<std::mutex> lock(a.mutex);
    return a.arrived.wait_until(lock, until, [&] { return a.count != seen; });
}

void PushEvent(const Event& ev) {
    {
        std::lock_guard<std::recursive_mutex> lock(GuiLock());
        std::deque<Event>& q = State().events;
        if (q.size() >= kQueueLimit) q.pop_front();
        q.push_back(ev);
    }
    Arrivals& a = TheArrivals();
    {
        std::lock_guard<std::mutex> lock(a.mutex);
        ++a.count;
    }
    a.arrived.notify_all();
}

IntPoint2 ClampToCanvas(Window w, IntPoint2 p) {
    return IntPoint2(std::max(0, std::min(p.x, w->size.x)), std::max(0, std::min(p.y, w->size.y)));
}

int GetMouse(int& x, int& y) {
    int ok = RefuseCurrent("Can't get mouse from this type of window");
    if (ok <= 0) return ok;
    Event e;
    if (!WaitFor(ButtonDown, true, e)) return 0;
    x = e.x, y = e.y;
    return e.button;
}

int Click() {
    int x, y;
    return GetMouse(x, y);
}

int AnyGetMouse(int& x, int& y, Window& w, int& page) {
    Event e;
    if (!WaitFor(ButtonDown, false, e)) return 0;
    x = e.x, y = e.y, w = e.win, page = e.subWin;
    return e.button;
}

int AnyClick() {
    int x, y, s;
    Window w;
    return AnyGetMouse(x, y, w, s);
}

int GetKey() {
    int ok = RefuseCurrent("Can't get key from this type of window");
    if (ok <= 0) return ok;
    Event e;
    if (!WaitFor(KeyDown, true, e)) return 0;
    return e.key;
}

int AnyGetKey(Window& w, int& page) {
    Event e;
    if (!WaitFor(KeyDown, false, e)) return 0;
    w = e.win, page = e.subWin;
    return e.key;
}

void GetEvent(int ms, Event& ev) {
    if (!CheckCurrentWindow()) return;
    LibraryState& st = State();
    ev.type = NoEvent;
    int elapsed = 0;
    for (;;) {
        uint64_t seen = ArrivalCount();
        {
            std::lock_guard<std::recursive_mutex> lock(GuiLock());
            if (!st.events.empty()) {
                ev = st.events.front();
                st.events.pop_front();
                NoteEventTaken();
                return;
            }
        }
        if (ms == -1) {  // forever: wake as soon as something comes
            AwaitArrival(seen);
            continue;
        }
        if (ms == 0) {
            NoteEmptyPoll(seen);
            return;
        }
        // A time limit: the looks stay at 0, 15, 30... ms, whatever arrives
        // (a plain sleep: the program's own sleeps are paced apart from it).
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        elapsed += kPollMs;
        if (elapsed > ms) {
            NoteEmptyPoll(seen);
            return;
        }
    }
}

void FlushEvents() {
    if (!CheckCurrentWindow()) return;
    std::lock_guard<std::recursive_mutex> lock(GuiLock());
    State().events.clear();
}
