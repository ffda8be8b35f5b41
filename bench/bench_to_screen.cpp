// Drawing measured on the screen, Vantor beside the bare toolkit in the same
// run: a burst of calls, then one marker pixel, timed until a second X
// connection reading the root window sees the marker. Also the time from one
// drawing call to its pixels on the screen, and from an X test click to a
// waiting GetMouse against the toolkit's own handler.
//
// The bare toolkit draws with a wxMemoryDC into a bitmap on the GUI thread and
// asks for a repaint of each rectangle, as a plain wxWidgets program would; its
// window paints that bitmap. Both pages are 640x480, side by side.
//
//   cmake -B build -DVANTOR_BENCH=ON && cmake --build build --target bench_to_screen
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/bench_to_screen
// Each figure is a counter: per call in microseconds (min and median over the
// rounds), frames per second, or milliseconds (median and p90).
#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/window.h>

#include <Vantor.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "core/state.h"
#include "core/toolkit.h"
#include "gui/canvas2d.h"
#include "x_input.h"

namespace {

using Clock = std::chrono::steady_clock;
const int W = 640, H = 480;
const int kRounds = 5;
const uint32_t kMarkers[2] = {0x123456, 0x654321};

// Each page's marker changes colour at every burst, so a wait never ends on
// the previous burst's marker.
uint32_t NextMarker(int& count) { return kMarkers[count++ % 2]; }
int vantorMarkers = 0, bareMarkers = 0;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * v.size()))];
}
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

Color ToColor(uint32_t rgb) { return Color((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }
wxColour ToWx(uint32_t rgb) { return wxColour((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

// Where pixel (x, y) of each page is on the screen.
wxPoint vantorOrigin, bareOrigin;

// -- the bare toolkit's window: a bitmap painted as it is ------------------------

class BarePage : public wxWindow {
public:
    explicit BarePage(wxWindow* parent) : wxWindow(parent, wxID_ANY, wxPoint(0, 0), wxSize(W, H)), bitmap(W, H) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.DrawBitmap(bitmap, 0, 0);
        });
    }
    wxBitmap bitmap;
};

BarePage* barePage = nullptr;

void OpenBareWindow() {
    RunOnGuiThread([] {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxPoint(W + 60, 0), wxDefaultSize);
        frame->SetClientSize(W, H);
        barePage = new BarePage(frame);
        frame->Show();
    });
}

// Draws on the bare page's bitmap (GUI thread), each drawing followed by a
// repaint request of its rectangle.
void BareDraw(const std::function<wxRect(wxMemoryDC&)>& op) {
    wxMemoryDC dc(barePage->bitmap);
    wxRect r = op(dc);
    barePage->RefreshRect(r, false);
}

void BareMarker(uint32_t rgb) {
    BareDraw([rgb](wxMemoryDC& dc) {
        dc.SetPen(wxPen(ToWx(rgb)));
        dc.DrawPoint(W - 1, H - 1);
        return wxRect(W - 1, H - 1, 1, 1);
    });
}

// -- bursts: count calls, one marker, wait until the screen shows it -------------

// Microseconds per call from the first call to the marker on the screen.
double VantorBurst(int count, const std::function<void(int)>& call) {
    uint32_t marker = NextMarker(vantorMarkers);
    auto t0 = Clock::now();
    for (int i = 0; i < count; ++i) call(i);
    DrawPoint(W - 1, H - 1, ToColor(marker));
    if (!WaitScreenPixel(vantorOrigin.x + W - 1, vantorOrigin.y + H - 1, marker, 10)) std::fprintf(stderr, "no marker\n");
    return Seconds(t0, Clock::now()) * 1e6 / (count + 1);
}

double BareBurst(int count, const std::function<wxRect(wxMemoryDC&, int)>& op) {
    uint32_t marker = NextMarker(bareMarkers);
    auto t0 = Clock::now();
    RunOnGuiThread([&] {
        for (int i = 0; i < count; ++i) BareDraw([&](wxMemoryDC& dc) { return op(dc, i); });
        BareMarker(marker);
    });
    if (!WaitScreenPixel(bareOrigin.x + W - 1, bareOrigin.y + H - 1, marker, 10)) std::fprintf(stderr, "no marker\n");
    return Seconds(t0, Clock::now()) * 1e6 / (count + 1);
}

template <class Burst>
void Rounds(benchmark::State& s, Burst burst) {
    std::vector<double> perCall;
    for (auto _ : s)
        for (int round = 0; round < kRounds; ++round) perCall.push_back(burst());
    s.counters["min_us"] = Min(perCall);
    s.counters["median_us"] = Median(perCall);
}

// A colour no earlier rectangle of the page had, so that every call changes
// all its pixels and asks for a paint.
uint32_t FreshColour(int& calls) { return uint32_t(calls++) & 0xFFFFFF; }
int vantorFills = 0, bareFills = 0;

void BM_Vantor_FillRect10(benchmark::State& s) {
    Rounds(s, [] {
        return VantorBurst(20000, [](int i) {
            FillRect((i * 13) % (W - 10), (i * 7) % (H - 10), 10, 10, ToColor(FreshColour(vantorFills)));
        });
    });
}
void BM_Bare_FillRect10(benchmark::State& s) {
    Rounds(s, [] {
        return BareBurst(20000, [](wxMemoryDC& dc, int i) {
            dc.SetBrush(wxBrush(ToWx(FreshColour(bareFills))));
            dc.SetPen(*wxTRANSPARENT_PEN);
            wxRect r((i * 13) % (W - 10), (i * 7) % (H - 10), 10, 10);
            dc.DrawRectangle(r);
            return r;
        });
    });
}

// The same rectangles over a page already of their colour: no call changes a
// pixel, so none asks for a paint. The cost of a drawing that changes nothing.
void BM_Vantor_FillRect10_NoChange(benchmark::State& s) {
    Rounds(s, [] {
        FillRect(0, 0, W - 1, H - 1, Red);  // all but the marker's row and column
        if (!WaitScreenPixel(vantorOrigin.x + 5, vantorOrigin.y + 5, 0xFF0000, 10)) std::fprintf(stderr, "no red\n");
        return VantorBurst(20000, [](int i) { FillRect((i * 13) % (W - 10), (i * 7) % (H - 10), 10, 10, Red); });
    });
}

// A 1-pixel line across the page (never through the marker's corner).
void BM_Vantor_DrawLine(benchmark::State& s) {
    Rounds(s, [] {
        return VantorBurst(2000, [](int i) { DrawLine(i % W, 0, W - 1 - i % W, H - 2, Blue); });
    });
}
void BM_Bare_DrawLine(benchmark::State& s) {
    Rounds(s, [] {
        return BareBurst(2000, [](wxMemoryDC& dc, int i) {
            dc.SetPen(*wxBLUE_PEN);
            dc.DrawLine(i % W, 0, W - 1 - i % W, H - 2);
            return wxRect(0, 0, W, H - 1);
        });
    });
}

const char* kText = "Nation - Charles de Gaulle Etoile";

void BM_Vantor_DrawString(benchmark::State& s) {
    Rounds(s, [] {
        return VantorBurst(2000, [](int i) { DrawString(10, (i * 17) % (H - 20), kText, Black); });
    });
}
void BM_Bare_DrawString(benchmark::State& s) {
    Rounds(s, [] {
        return BareBurst(2000, [](wxMemoryDC& dc, int i) {
            wxString text(kText);
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText(text, 10, (i * 17) % (H - 20));
            wxSize size = dc.GetTextExtent(text);
            return wxRect(10, (i * 17) % (H - 20), size.x, size.y);
        });
    });
}

std::vector<Color> Picture() {
    std::vector<Color> rgb(W * H);
    for (int i = 0; i < W * H; ++i) rgb[i] = Color(i % 256, (i / W) % 256, 128);
    return rgb;
}

void BM_Vantor_PutColorImage640x480(benchmark::State& s) {
    std::vector<Color> rgb = Picture();
    Rounds(s, [&] { return VantorBurst(50, [&](int) { PutColorImage(0, 0, rgb.data(), W, H); }); });
}
void BM_Bare_PutColorImage640x480(benchmark::State& s) {
    std::vector<Color> rgb = Picture();
    Rounds(s, [&] {
        return BareBurst(50, [&](wxMemoryDC& dc, int) {
            wxImage image(W, H, reinterpret_cast<unsigned char*>(rgb.data()), true);
            dc.DrawBitmap(wxBitmap(image), 0, 0);
            return wxRect(0, 0, W, H);
        });
    });
}

// A frame of 1000 rectangles shown at once, then the next frame once the
// screen shows it: frames per second.
void BM_Vantor_Frame1000Rects(benchmark::State& s) {
    std::vector<double> fps;
    for (auto _ : s)
        for (int round = 0; round < kRounds; ++round) {
            const int frames = 50;
            auto t0 = Clock::now();
            for (int f = 0; f < frames; ++f) {
                uint32_t marker = NextMarker(vantorMarkers);
                NoRefreshBegin();
                for (int i = 0; i < 1000; ++i)
                    FillRect((i * 37 + f) % (W - 9), (i * 53) % (H - 9), 8, 8, Color((i + f) % 256, 0, 0));
                DrawPoint(W - 1, H - 1, ToColor(marker));
                NoRefreshEnd();
                WaitScreenPixel(vantorOrigin.x + W - 1, vantorOrigin.y + H - 1, marker, 10);
            }
            fps.push_back(frames / Seconds(t0, Clock::now()));
        }
    s.counters["max_fps"] = *std::max_element(fps.begin(), fps.end());
    s.counters["median_fps"] = Median(fps);
}
void BM_Bare_Frame1000Rects(benchmark::State& s) {
    std::vector<double> fps;
    for (auto _ : s)
        for (int round = 0; round < kRounds; ++round) {
            const int frames = 50;
            auto t0 = Clock::now();
            for (int f = 0; f < frames; ++f) {
                uint32_t marker = NextMarker(bareMarkers);
                RunOnGuiThread([&] {
                    wxMemoryDC dc(barePage->bitmap);
                    dc.SetPen(*wxTRANSPARENT_PEN);
                    for (int i = 0; i < 1000; ++i) {
                        dc.SetBrush(wxBrush(wxColour((i + f) % 256, 0, 0)));
                        dc.DrawRectangle((i * 37 + f) % (W - 9), (i * 53) % (H - 9), 8, 8);
                    }
                    dc.SetPen(wxPen(ToWx(marker)));
                    dc.DrawPoint(W - 1, H - 1);
                    barePage->RefreshRect(wxRect(0, 0, W, H), false);
                });
                WaitScreenPixel(bareOrigin.x + W - 1, bareOrigin.y + H - 1, marker, 10);
            }
            fps.push_back(frames / Seconds(t0, Clock::now()));
        }
    s.counters["max_fps"] = *std::max_element(fps.begin(), fps.end());
    s.counters["median_fps"] = Median(fps);
}

// -- one drawing call to the screen, after an idle moment ------------------------

void ReportMs(benchmark::State& s, const std::vector<double>& seconds) {
    std::vector<double> ms;
    for (double v : seconds) ms.push_back(v * 1e3);
    s.counters["median_ms"] = Median(ms);
    s.counters["p90_ms"] = Quantile(ms, 0.9);
}

void BM_Vantor_DrawToScreen(benchmark::State& s) {
    std::vector<double> latency;
    for (auto _ : s)
        for (int n = 0; n < 200; ++n) {
            uint32_t rgb = 0x200000u + uint32_t(n) * 0x000101u;
            SleepMs(3 + n % 3);
            auto t0 = Clock::now();
            FillRect(300, 200, 10, 10, ToColor(rgb));
            WaitScreenPixel(vantorOrigin.x + 305, vantorOrigin.y + 205, rgb, 10);
            latency.push_back(Seconds(t0, Clock::now()));
        }
    ReportMs(s, latency);
}
void BM_Bare_DrawToScreen(benchmark::State& s) {
    std::vector<double> latency;
    for (auto _ : s)
        for (int n = 0; n < 200; ++n) {
            uint32_t rgb = 0x200000u + uint32_t(n) * 0x000101u;
            SleepMs(3 + n % 3);
            auto t0 = Clock::now();
            PostToGuiThread([rgb] {
                BareDraw([rgb](wxMemoryDC& dc) {
                    dc.SetBrush(wxBrush(ToWx(rgb)));
                    dc.SetPen(*wxTRANSPARENT_PEN);
                    dc.DrawRectangle(300, 200, 10, 10);
                    return wxRect(300, 200, 10, 10);
                });
            });
            WaitScreenPixel(bareOrigin.x + 305, bareOrigin.y + 205, rgb, 10);
            latency.push_back(Seconds(t0, Clock::now()));
        }
    ReportMs(s, latency);
}

// -- click to a waiting GetMouse, against the toolkit's own handler -------------

std::atomic<long long> toolkitSawClick{0};
struct ClickSpy : wxEventFilter {
    int FilterEvent(wxEvent& e) override {
        if (e.GetEventType() == wxEVT_LEFT_DOWN) toolkitSawClick = Clock::now().time_since_epoch().count();
        return Event_Skip;
    }
};

void BM_Vantor_ClickToGetMouse(benchmark::State& s) {
    std::vector<double> latency;
    int x, y;
    for (auto _ : s)
        for (int n = 0; n < 40; ++n) {
            // A new place each time: never a double click.
            MovePointer(vantorOrigin.x + 100 + 100 * (n % 2), vantorOrigin.y + 100);
            SleepMs(60);
            FlushEvents();
            Clock::time_point t0;
            std::thread clicker([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));  // GetMouse is waiting by then
                t0 = Clock::now();
                FakeLeftClick();
            });
            GetMouse(x, y);
            auto t1 = Clock::now();
            clicker.join();
            latency.push_back(Seconds(t0, t1));
        }
    ReportMs(s, latency);
}
void BM_Bare_ClickToToolkitHandler(benchmark::State& s) {
    std::vector<double> latency;
    for (auto _ : s)
        for (int n = 0; n < 40; ++n) {
            MovePointer(vantorOrigin.x + 100 + 100 * (n % 2), vantorOrigin.y + 100);
            SleepMs(60);
            FlushEvents();
            toolkitSawClick = 0;
            auto t0 = Clock::now();
            FakeLeftClick();
            while (toolkitSawClick == 0) std::this_thread::yield();
            latency.push_back(std::chrono::duration<double>(Clock::duration(toolkitSawClick.load()) -
                                                            t0.time_since_epoch()).count());
        }
    FlushEvents();
    ReportMs(s, latency);
}

}  // namespace

BENCHMARK(BM_Vantor_FillRect10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_FillRect10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vantor_FillRect10_NoChange)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vantor_DrawLine)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_DrawLine)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vantor_DrawString)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_DrawString)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vantor_PutColorImage640x480)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_PutColorImage640x480)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vantor_Frame1000Rects)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_Frame1000Rects)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vantor_DrawToScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_DrawToScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vantor_ClickToGetMouse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_ClickToToolkitHandler)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    OpenWindow(W, H, "bench", Window2D, 0, 0);
    OpenBareWindow();
    SetActiveWindow(State().current, 0);
    RunOnGuiThread([] {
        wxEvtHandler::AddFilter(new ClickSpy);
        auto* canvas = static_cast<Canvas2D*>(State().current->pages[0].widget);
        vantorOrigin = canvas->ClientToScreen(canvas->CentringOffset());
        bareOrigin = barePage->ClientToScreen(wxPoint(0, 0));
    });
    // Both windows are on the screen before the first figure.
    uint32_t vantorMarker = NextMarker(vantorMarkers), bareMarker = NextMarker(bareMarkers);
    DrawPoint(W - 1, H - 1, ToColor(vantorMarker));
    RunOnGuiThread([&] { BareMarker(bareMarker); });
    if (!WaitScreenPixel(vantorOrigin.x + W - 1, vantorOrigin.y + H - 1, vantorMarker, 10) ||
        !WaitScreenPixel(bareOrigin.x + W - 1, bareOrigin.y + H - 1, bareMarker, 10)) {
        std::fprintf(stderr, "the windows are not on the screen (a screen of 1600x1200 is needed)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TerminateVantor(false);
    return 0;
}
