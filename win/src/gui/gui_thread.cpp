// wxWidgets runs on a thread of its own, so that a program can be a plain
// sequential main. The program's thread (the user thread) never touches a wx or
// GTK object: it hands jobs to the GUI thread and waits for them.
#include "core/toolkit.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <thread>

#include "core/platform.h"
#include "core/report.h"
#include "core/state.h"

namespace {

// Start-up hand-shake: the GUI thread says ready, or that it could not start.
enum class GuiStatus { NotStarted, Starting, Ready, Failed, Finished };

struct GuiThreadControl {
    std::mutex mutex;
    std::condition_variable changed;
    GuiStatus status = GuiStatus::NotStarted;
    std::thread::id guiThreadId;
    std::thread* thread = nullptr;     // never destroyed: a joinable std::thread must not die at exit
    std::atomic<bool> shuttingDown{false};
    std::vector<std::string> argStore;  // argv strings for wxEntry
    std::vector<char*> argv;
};

GuiThreadControl& Control() {
    static GuiThreadControl* control = new GuiThreadControl;
    return *control;
}

void SetStatus(GuiStatus s) {
    std::lock_guard<std::mutex> lock(Control().mutex);
    Control().status = s;
    Control().changed.notify_all();
}

class GuiApp : public wxApp {
public:
    bool OnInit() override {
        // A log dialog would block the GUI thread: log to standard error.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        // The hidden frame keeps the loop alive while the program has no window.
        hiddenFrame = new wxFrame(nullptr, wxID_ANY, "foo");
        SetExitOnFrameDelete(false);
        SetStatus(GuiStatus::Ready);
        return true;
    }
    int OnExit() override { return 0; }

private:
    wxFrame* hiddenFrame = nullptr;
};

// Ending the process while the GUI loop runs can crash inside the toolkit: on
// a normal exit from the user thread, stop the loop and wait for the thread.
void StopGuiAtExit() {
    GuiThreadControl& c = Control();
    if (OnGuiThread() || c.thread == nullptr) return;
    c.shuttingDown = true;
    {
        std::unique_lock<std::mutex> lock(c.mutex);
        if (c.status != GuiStatus::Ready) return;
    }
    if (wxTheApp) wxTheApp->CallAfter([] { wxTheApp->ExitMainLoop(); });
    std::unique_lock<std::mutex> lock(c.mutex);
    if (c.changed.wait_for(lock, std::chrono::seconds(3), [&] { return c.status == GuiStatus::Finished; })) {
        lock.unlock();
        c.thread->join();
        // No one takes requests any more: meshes destroyed from now on just let go.
        State().guiRunning = false;
    } else {
        c.thread->detach();
    }
}

// Stops the GUI loop when the user thread ends the process. Exit handlers run
// in the reverse order of their registration, and the objects with static
// storage that VTK, Mesa and this library create after the loop started (a
// shader cache, the 3D page registry) would be destroyed by earlier ones while
// the GUI thread still paints or closes frames with them. The destructors of a
// thread's thread_local objects run before all of those, as soon as it
// returns from main or calls exit: a fatal error in the middle of a program
// ends as cleanly as a return from main.
struct GuiStopAtThreadEnd {
    ~GuiStopAtThreadEnd() { StopGuiAtExit(); }
};

void GuiThreadMain() {
    GuiThreadControl& c = Control();
    State().guiRunning = true;
    // The toolkit's debug and trace messages (a window that "lost focus even
    // though it didn't have it", say) are meant for its own developers: from
    // its start on, only the levels meant for the user are printed (errors,
    // warnings, plain, status and verbose messages).
    wxLog::SetLogLevel(wxLOG_Info);
    int argc = int(c.argv.size()) - 1;
    int result = wxEntry(argc, c.argv.data());
    bool wasReady;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        wasReady = c.status == GuiStatus::Ready;
        c.status = wasReady ? GuiStatus::Finished : GuiStatus::Failed;
        c.changed.notify_all();
    }
    if (!wasReady || c.shuttingDown) return;
    // The loop ended by itself: the program ends with it.
    (void)result;
    // Not fflush(nullptr): the user thread may hold standard input's lock
    // while it waits for a line, and flushing every stream would wait for it.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiApp);

bool OnGuiThread() {
    GuiThreadControl& c = Control();
    return c.thread != nullptr && std::this_thread::get_id() == c.guiThreadId;
}

void StartVantor() {
    GuiThreadControl& c = Control();
    std::vector<std::string> args = ProcessArguments();
    if (args.empty()) ReportFatal("StartVantor Console Error");
    // wxWidgets gets the program name and the words of the command-line tail.
    c.argStore.push_back(args[0]);
    std::istringstream words(CommandLineTailOf(BuildCommandLine(args)));
    for (std::string word; words >> word;) c.argStore.push_back(word);
    for (std::string& s : c.argStore) c.argv.push_back(&s[0]);
    c.argv.push_back(nullptr);

    // Before the toolkit's thread exists: the environment is no longer
    // changed once another thread may read it.
    PreferX11Backend();
    c.status = GuiStatus::Starting;
    c.thread = new std::thread(GuiThreadMain);
    c.guiThreadId = c.thread->get_id();
    std::atexit(StopGuiAtExit);
    static thread_local GuiStopAtThreadEnd stopAtThreadEnd;
    (void)stopAtThreadEnd;

    std::unique_lock<std::mutex> lock(c.mutex);
    c.changed.wait(lock, [&] { return c.status == GuiStatus::Ready || c.status == GuiStatus::Failed; });
    if (c.status == GuiStatus::Failed) {
        lock.unlock();
        c.thread->join();
        ReportFatal("cannot open the display: the window system did not start (is DISPLAY set?)");
    }
}

void RunOnGuiThread(const std::function<void()>& job) {
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    wxTheApp->CallAfter([&] {
        job();
        std::lock_guard<std::mutex> lock(doneMutex);
        done = true;
        doneSignal.notify_one();
    });
    std::unique_lock<std::mutex> lock(doneMutex);
    doneSignal.wait(lock, [&] { return done; });
}

void PostToGuiThread(std::function<void()> job) {
    if (wxTheApp) wxTheApp->CallAfter(std::move(job));
}
