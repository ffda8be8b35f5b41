// What waiting costs the processor: the waits of tumblok2 and tumblok5 as
// their programs write them, run against a real page, as a share of one core
// (the whole process: the program's thread and the GUI thread), beside the
// bare means doing the same in the same run: the system's own sleeps for the
// polling loops, wxWidgets drawing and repainting the same text for the
// blinking number.
//
//   cmake -B build -DVANTOR_BENCH=ON && cmake --build build --target bench_waits
//   xvfb-run -a build/bench/bench_waits
//
// Each run lasts three seconds of wall time; cpu_pct is the process's
// processor time over that time, user_pct the program's thread alone. Other
// processes on the machine can only add to a figure: the lowest of the
// repetitions ("min") is the one to compare.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <Vantor.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "core/toolkit.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::chrono::seconds kRun(3);

double Seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; }

double CpuSeconds(int who) {
    rusage u;
    getrusage(who, &u);
    return Seconds(u.ru_utime) + Seconds(u.ru_stime);
}

// Runs `pass` until kRun has gone by, and reports the processor time it took.
template <class Pass>
void MeasureWait(benchmark::State& s, Pass pass) {
    for (auto _ : s) {
        FlushEvents();
        double process0 = CpuSeconds(RUSAGE_SELF), thread0 = CpuSeconds(RUSAGE_THREAD);
        Clock::time_point start = Clock::now(), end = start + kRun;
        while (Clock::now() < end) pass();
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        s.counters["cpu_pct"] = 100 * (CpuSeconds(RUSAGE_SELF) - process0) / wall;
        s.counters["user_pct"] = 100 * (CpuSeconds(RUSAGE_THREAD) - thread0) / wall;
    }
}

// ---------------------------------------------------------------- tumblok2

// tumblok2's falling piece, an S in its box, drawn cell by cell in Red.
void DrawTumblok2Piece() {
    const int cells[4][2] = {{1, 1}, {2, 1}, {2, 2}, {3, 2}};
    for (const auto& c : cells) FillRect(20 * (3 + c[1]), 20 * (2 + c[0]), 19, 19, Red);
}

// Paused: every 5 ms the piece is drawn again where it stands and the keys are read.
void BM_Vantor_Tumblok2Paused(benchmark::State& s) {
    DrawTumblok2Piece();
    MeasureWait(s, [] {
        SleepMs(5);
        DrawTumblok2Piece();
        (void)PollKey();
    });
}

// "CONTINUE ?   O/N": a millisecond's sleep and a look at the keys.
void BM_Vantor_Tumblok2Continue(benchmark::State& s) {
    MeasureWait(s, [] {
        SleepMs(1);
        (void)PollKey();
    });
}

// The same sleeps made by the system alone.
void BM_Bare_Sleep5ms(benchmark::State& s) {
    MeasureWait(s, [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
}
void BM_Bare_Sleep1ms(benchmark::State& s) {
    MeasureWait(s, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
}

// ---------------------------------------------------------------- tumblok5

// tumblok5's level menu: a key is read (an empty look costs 15 ms), the level
// is written in Black, 20 ms later in White: the number blinks.
void BM_Vantor_Tumblok5LevelMenu(benchmark::State& s) {
    MeasureWait(s, [] {
        Event ev;
        do GetEvent(1, ev);
        while (ev.type != NoEvent && ev.type != KeyDown);
        std::string text = std::to_string(0);
        DrawString(135, 189, text, Black);
        SleepMs(20);
        DrawString(135, 189, text, White);
    });
}

// The same blink written on wxWidgets alone: the text drawn into a bitmap and
// the panel showing it repainted where the text is, on the GUI thread.
class BarePanel : public wxPanel {
public:
    explicit BarePanel(wxWindow* parent) : wxPanel(parent, wxID_ANY), bitmap_(513, 678) {
        wxMemoryDC dc(bitmap_);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.DrawBitmap(bitmap_, 0, 0);
        });
    }
    void Write(const wxString& text, const wxColour& colour) {
        wxMemoryDC dc(bitmap_);
        dc.SetTextForeground(colour);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(text, 135, 189);
        wxSize size = dc.GetTextExtent(text);
        RefreshRect(wxRect(135, 189, size.x, size.y), false);
    }

private:
    wxBitmap bitmap_;
};

void BM_Bare_Tumblok5LevelMenu(benchmark::State& s) {
    BarePanel* panel = nullptr;
    wxFrame* frame = nullptr;
    RunOnGuiThread([&] {
        frame = new wxFrame(nullptr, wxID_ANY, "bare", wxPoint(600, 0));
        frame->SetClientSize(513, 678);
        panel = new BarePanel(frame);
        frame->Show();
    });
    SleepMs(500);
    MeasureWait(s, [panel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        PostToGuiThread([panel] { panel->Write("0", *wxBLACK); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        PostToGuiThread([panel] { panel->Write("0", *wxWHITE); });
    });
    RunOnGuiThread([&] { frame->Destroy(); });
}

double Lowest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

#define WAIT_BENCHMARK(name) \
    BENCHMARK(name)->Iterations(1)->Repetitions(3)->ComputeStatistics("min", Lowest)->Unit(benchmark::kSecond)

WAIT_BENCHMARK(BM_Vantor_Tumblok2Paused);
WAIT_BENCHMARK(BM_Bare_Sleep5ms);
WAIT_BENCHMARK(BM_Vantor_Tumblok2Continue);
WAIT_BENCHMARK(BM_Bare_Sleep1ms);
WAIT_BENCHMARK(BM_Vantor_Tumblok5LevelMenu);
WAIT_BENCHMARK(BM_Bare_Tumblok5LevelMenu);

int main(int argc, char** argv) {
    OpenWindow(513, 678, "bench", Window2D, 0, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    TerminateVantor(false);
    return 0;
}
