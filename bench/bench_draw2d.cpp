// Drawing with its repaint, Vantor against bare wxWidgets doing the same work
// on its own thread, in the same run. Also click-to-GetMouse latency against
// the time the toolkit itself needs to deliver the click.
//
//   cmake -B build -DVANTOR_BENCH=ON && cmake --build build --target bench_draw2d
//   xvfb-run -a build/bench/bench_draw2d
#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/window.h>

#include <Magick++.h>
#include <Vantor.h>

#include <atomic>
#include <thread>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/toolkit.h"
#include "core/state.h"
#include "x_input.h"

namespace {

using Clock = std::chrono::steady_clock;
const int W = 640, H = 480;

// The bare benchmarks repaint this widget, the first page of the current window, so both sides end
// up asking the same on-screen page to repaint. It is only called from inside RunOnGuiThread here.
wxWindow* Page() { return State().current->pages[0].widget; }

// Runs op count times on the GUI thread with a memory DC on a bitmap, each
// followed by a repaint request of its rectangle, and returns seconds per op.
template <class Op>
double BareToolkit(int count, Op op) {
    // This is written inside the lambda and read after RunOnGuiThread returns. The lambda captures
    // it and op by reference, so the result relies on the lambda having finished by then.
    double seconds = 0;
    RunOnGuiThread([&] {
        wxBitmap bitmap(W, H);
        auto t0 = Clock::now();
        for (int i = 0; i < count; ++i) {
            // A fresh DC is selected into the bitmap for every op, so creating and releasing the
            // DC counts in each op's time.
            wxMemoryDC dc(bitmap);
            wxRect r = op(dc, i);
            // RefreshRect only queues a repaint. Because this loop holds the GUI thread, the paint
            // itself runs after the timed loop, so the figure covers the request but not the
            // painting.
            Page()->RefreshRect(r, false);
        }
        // Every caller passes a count above zero (2000, 1000, 50 or 20), so this division is
        // always defined.
        seconds = std::chrono::duration<double>(Clock::now() - t0).count() / count;
    });
    return seconds;
}

// Each of the five iterations of a bare benchmark assigns this counter again, so the reported
// value is the last BareToolkit call's.
void Report(benchmark::State& s, double secondsPerOp) {
    s.counters["us_per_op"] = secondsPerOp * 1e6;
}

void BM_Vantor_FillRect10(benchmark::State& s) {
    int i = 0;
    for (auto _ : s) {
        // The moduli 630 and 470 keep the 10x10 square inside the 640x480 page. For example, i =
        // 50 gives x = 650 % 630 = 20 and y = 350.
        FillRect((i * 13) % (W - 10), (i * 7) % (H - 10), 10, 10, Red);
        ++i;
    }
}
void BM_Bare_FillRect10(benchmark::State& s) {
    for (auto _ : s)
        Report(s, BareToolkit(2000, [](wxMemoryDC& dc, int i) {
            dc.SetBrush(*wxRED_BRUSH);
            dc.SetPen(*wxTRANSPARENT_PEN);
            wxRect r((i * 13) % (W - 10), (i * 7) % (H - 10), 10, 10);
            dc.DrawRectangle(r);
            return r;
        }));
}

void BM_Vantor_DrawLine(benchmark::State& s) {
    int i = 0;
    // The line spans the page, from (i % W, 0) to its mirror on the bottom row. For example, i = 0
    // draws (0,0)-(639,479). The comma operator advances i after each call.
    for (auto _ : s) DrawLine(i % W, 0, W - 1 - i % W, H - 1, Blue), ++i;
}
void BM_Bare_DrawLine(benchmark::State& s) {
    for (auto _ : s)
        Report(s, BareToolkit(2000, [](wxMemoryDC& dc, int i) {
            dc.SetPen(*wxBLUE_PEN);
            dc.DrawLine(i % W, 0, W - 1 - i % W, H - 1);
            // The line can touch any row, so the whole page is repainted.
            return wxRect(0, 0, W, H);
        }));
}

void BM_Vantor_DrawString(benchmark::State& s) {
    int i = 0;
    // (i*17) % 460 leaves 20 rows below the text's top edge.
    for (auto _ : s) DrawString(10, (i++ * 17) % (H - 20), "Nation - Charles de Gaulle Etoile", Black);
}
void BM_Bare_DrawString(benchmark::State& s) {
    for (auto _ : s)
        Report(s, BareToolkit(1000, [](wxMemoryDC& dc, int i) {
            wxString text("Nation - Charles de Gaulle Etoile");
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText(text, 10, (i * 17) % (H - 20));
            // The extent is measured after drawing so that the repaint rectangle matches the text
            // drawn.
            wxSize size = dc.GetTextExtent(text);
            return wxRect(10, (i * 17) % (H - 20), size.x, size.y);
        }));
}

std::vector<Color> Picture() {
    std::vector<Color> rgb(W * H);
    // Red follows i % 256, green the row mod 256, and blue is fixed. For example, i = 641 gives
    // (129, 1, 128).
    for (int i = 0; i < W * H; ++i) rgb[i] = Color(i % 256, (i / W) % 256, 128);
    return rgb;
}

void BM_Vantor_PutColorImage640x480(benchmark::State& s) {
    std::vector<Color> rgb = Picture();
    for (auto _ : s) PutColorImage(0, 0, rgb.data(), W, H);
}
void BM_Bare_PutColorImage640x480(benchmark::State& s) {
    std::vector<Color> rgb = Picture();
    for (auto _ : s)
        Report(s, BareToolkit(50, [&](wxMemoryDC& dc, int) {
            // wxImage reads W*H*3 bytes from this pointer as R,G,B triples. The final true leaves
            // ownership with rgb. The conversion to wxBitmap below is timed with each op.
            wxImage image(W, H, reinterpret_cast<unsigned char*>(rgb.data()), true);
            dc.DrawBitmap(wxBitmap(image), 0, 0);
            return wxRect(0, 0, W, H);
        }));
}

void BM_Vantor_Frame1000Rects(benchmark::State& s) {
    for (auto _ : s) {
        NoRefreshBegin();
        // One benchmark iteration is a whole frame of 1000 squares, bracketed by
        // NoRefreshBegin/End. The bare side likewise asks for a single full-page repaint per
        // frame.
        for (int i = 0; i < 1000; ++i) FillRect((i * 37) % (W - 8), (i * 53) % (H - 8), 8, 8, Color(i % 256, 0, 0));
        NoRefreshEnd();
    }
}
void BM_Bare_Frame1000Rects(benchmark::State& s) {
    for (auto _ : s)
        Report(s, BareToolkit(20, [](wxMemoryDC& dc, int) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            for (int i = 0; i < 1000; ++i) {
                dc.SetBrush(wxBrush(wxColour(i % 256, 0, 0)));
                dc.DrawRectangle((i * 37) % (W - 8), (i * 53) % (H - 8), 8, 8);
            }
            return wxRect(0, 0, W, H);
        }));
}

// A maze frame: 336 sprites of 24x24.
void BM_Vantor_PutOffscreenBitmap24x24x336(benchmark::State& s) {
    OffscreenBitmap sprite(24, 24);
    std::vector<Color> px(24 * 24, Yellow);
    // The sprite is filled once, outside the timed loop. The bare version fills its sprite inside
    // every op, so its time includes that fill.
    sprite.PutColorImage(0, 0, px.data(), 24, 24);
    for (auto _ : s) {
        NoRefreshBegin();
        // i % 21 and i / 21 lay the sprites out as 21 columns by 16 rows (21*16 = 336), covering
        // 504x384. That is the rectangle the bare side returns.
        for (int i = 0; i < 336; ++i) PutOffscreenBitmap((i % 21) * 24, (i / 21) * 24, sprite);
        NoRefreshEnd();
    }
}
void BM_Bare_PutBitmap24x24x336(benchmark::State& s) {
    for (auto _ : s)
        Report(s, BareToolkit(20, [](wxMemoryDC& dc, int) {
            wxBitmap sprite(24, 24);
            {
                wxMemoryDC sdc(sprite);
                sdc.SetBackground(*wxYELLOW_BRUSH);
                sdc.Clear();
            }
            for (int i = 0; i < 336; ++i) dc.DrawBitmap(sprite, (i % 21) * 24, (i / 21) * 24);
            return wxRect(0, 0, 21 * 24, 16 * 24);
        }));
}

// main writes this file before any benchmark runs. Both image-loading benchmarks read it.
const char* kPng = "/tmp/vantor_bench_1024x768.png";

void BM_Vantor_LoadColorImage1024x768(benchmark::State& s) {
    for (auto _ : s) {
        unsigned char *r, *g, *b;
        int w, h;
        LoadColorImage(kPng, r, g, b, w, h);
        // LoadColorImage hands back three channel arrays, which are freed with delete[] here each
        // iteration.
        delete[] r, delete[] g, delete[] b;
    }
}
void BM_Bare_MagickRead1024x768(benchmark::State& s) {
    std::vector<unsigned char> rgb(1024 * 768 * 3);
    for (auto _ : s) {
        Magick::Image image(kPng);
        // The buffer holds 3 bytes per pixel, for the "RGB" map with CharPixel.
        image.write(0, 0, 1024, 768, "RGB", Magick::CharPixel, rgb.data());
    }
}

// Click to GetMouse: the time from an X test click to GetMouse returning,
// against the time from the click to the toolkit's own mouse handler.
std::atomic<long long> toolkitSawClick{0};
struct ClickSpy : wxEventFilter {
    // The filter sees events before their handlers. It stamps each left-button press with
    // steady_clock ticks in an atomic, because the benchmark thread reads the value. Event_Skip
    // lets the event go on as usual.
    int FilterEvent(wxEvent& e) override {
        if (e.GetEventType() == wxEVT_LEFT_DOWN)
            toolkitSawClick = Clock::now().time_since_epoch().count();
        return Event_Skip;
    }
};


void BM_Vantor_ClickToGetMouse(benchmark::State& s) {
    int x, y, n = 0;
    for (auto _ : s) {
        // The pointer alternates between x = 100 and x = 200. The 100 ms pause also spaces the
        // clicks apart.
        MovePointer(100 + 100 * (n++ % 2), 100);  // a new place each time: never a double click
        SleepMs(100);
        auto t0 = Clock::now();
        FakeLeftClick();
        GetMouse(x, y);
        // UseManualTime makes this the iteration's time: from just before the click until GetMouse
        // returns.
        s.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    }
}
void BM_Bare_ClickToToolkitHandler(benchmark::State& s) {
    int n = 0;
    for (auto _ : s) {
        MovePointer(100 + 100 * (n++ % 2), 100);
        SleepMs(100);
        FlushEvents();
        // This is reset so that the loop below waits for this click's stamp and not the previous
        // one's. The loop never ends if no left-down arrives.
        toolkitSawClick = 0;
        auto t0 = Clock::now();
        FakeLeftClick();
        while (toolkitSawClick == 0) std::this_thread::yield();
        // The stored ticks are turned back into a duration on the same clock as t0, so the
        // difference is click-to-handler time.
        s.SetIterationTime(std::chrono::duration<double>(Clock::duration(toolkitSawClick.load()) - t0.time_since_epoch()).count());
        FlushEvents();
    }
}

}  // namespace

BENCHMARK(BM_Vantor_FillRect10);
// Each bare iteration already times thousands of ops internally, so five iterations suffice. The
// Vantor runs let the library choose.
BENCHMARK(BM_Bare_FillRect10)->Iterations(5);
BENCHMARK(BM_Vantor_DrawLine);
BENCHMARK(BM_Bare_DrawLine)->Iterations(5);
BENCHMARK(BM_Vantor_DrawString);
BENCHMARK(BM_Bare_DrawString)->Iterations(5);
BENCHMARK(BM_Vantor_PutColorImage640x480);
BENCHMARK(BM_Bare_PutColorImage640x480)->Iterations(5);
BENCHMARK(BM_Vantor_Frame1000Rects);
BENCHMARK(BM_Bare_Frame1000Rects)->Iterations(5);
BENCHMARK(BM_Vantor_PutOffscreenBitmap24x24x336);
BENCHMARK(BM_Bare_PutBitmap24x24x336)->Iterations(5);
BENCHMARK(BM_Vantor_LoadColorImage1024x768);
BENCHMARK(BM_Bare_MagickRead1024x768);
BENCHMARK(BM_Vantor_ClickToGetMouse)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Bare_ClickToToolkitHandler)->UseManualTime()->Iterations(10);

int main(int argc, char** argv) {
    {
        std::vector<Color> rgb(1024 * 768);
        // This writes a 1024x768 test picture to kPng before the window opens.
        for (int i = 0; i < 1024 * 768; ++i) rgb[i] = Color(i % 251, (i / 1024) % 256, (i * 7) % 256);
        SaveColorImage(kPng, rgb.data(), 1024, 768);
    }
    // The 640x480 window must exist before RunOnGuiThread, Page() or any benchmark is used.
    OpenWindow(W, H, "bench", Window2D, 0, 0);
    RunOnGuiThread([] { wxEvtHandler::AddFilter(new ClickSpy); });
    // The pointer rests over the drawing area for the click benchmarks.
    MovePointer(100, 100);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    TerminateVantor(false);
    return 0;
}
