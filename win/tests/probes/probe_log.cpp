// Sends one message of each level through the toolkit's log, on the GUI thread
// where the toolkit's own messages come from, after a window has opened. Each
// text ends in its level's name, so a test reads which levels are printed.
// Driven by tests/e2e/test_toolkit_log.py.
#include <Vantor.h>

#include <wx/app.h>
#include <wx/log.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>

int main() {
    OpenWindow(200, 100, "log");
    std::mutex mutex;
    std::condition_variable changed;
    bool logged = false;
    // In the order a test relies on: the levels not printed come before the last
    // line printed, so once that line is there every other one would be too.
    wxTheApp->CallAfter([&] {
        wxLog::AddTraceMask("probe");  // a trace message of an enabled mask
        wxLogDebug("probe line: debug");
        wxLogTrace("probe", "probe line: trace");
        wxLogError("probe line: error");
        wxLogMessage("probe line: message");
        wxLogWarning("probe line: warning");
        std::lock_guard<std::mutex> lock(mutex);
        logged = true;
        changed.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return logged; });
    }
    std::printf("logged\n");
    std::fflush(stdout);
    TerminateVantor(false);
    return 0;
}
