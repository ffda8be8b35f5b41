/*
 * Keeps the library's single state and its two recursive locks, each created on first use and
 * never freed, so they stay valid for the whole run. The check functions build on one another:
 * each runs the one before it, so a caller gets the first failure in the fixed order reported
 * once, followed by false.
 */
#include "core/state.h"

#include "core/report.h"

// The state lives on the heap and is never destroyed: the GUI thread may still
// look at it while the process ends.
LibraryState& State() {
    static LibraryState* state = new LibraryState;
    return *state;
}

std::recursive_mutex& GuiLock() {
    static std::recursive_mutex* lock = new std::recursive_mutex;
    return *lock;
}

std::recursive_mutex& RenderMutex() {
    static std::recursive_mutex* lock = new std::recursive_mutex;
    return *lock;
}

bool CheckStarted() {
    if (!State().initialized) {
        ReportError("Vantor not initialized!");
        return false;
    }
    if (State().terminated) {
        ReportError("Vantor terminated!");
        return false;
    }
    return true;
}

bool CheckCurrentWindow() {
    if (!CheckStarted()) return false;
    if (!State().current) {
        ReportError("No current window!");
        return false;
    }
    return true;
}

bool Check2D() {
    if (!CheckCurrentWindow()) return false;
    if (State().current->ActiveType() != Window2D) {
        ReportError("Current Window in not 2D!");
        return false;
    }
    return true;
}

bool Check3D() {
    if (!CheckCurrentWindow()) return false;
    // Only 2D is refused, so both Window3D and Window3DManual pages pass this check.
    if (State().current->ActiveType() == Window2D) {
        ReportError("Current Window in not 3D!");
        return false;
    }
    return true;
}

// A handle counts as open only while it sits in openWindows, which CloseWindow erases before
// deleting the record.
bool IsOpen(Window w) { return State().openWindows.count(w) > 0; }
