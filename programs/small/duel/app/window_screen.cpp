/*
 * Implements the duel's screen interface over the Vantor drawing calls, converting each Paint to a
 * window colour. Frames map to the library's refresh suspension, pauses to its sleep and clicks to
 * its mouse wait.
 */
#include <Vantor.h>

#include "window_screen.h"

namespace {

// The switch names every Paint; the final return is reached only for a value outside the six
// enumerators.
Color ColourOf(Paint p) {
    switch (p) {
        case Paint::White: return White;
        case Paint::Black: return Black;
        case Paint::Blue: return Blue;
        case Paint::Red: return Red;
        case Paint::Green: return Green;
        case Paint::Yellow: return Yellow;
    }
    return Black;
}

}  // namespace

void WindowScreen::Clear() { ClearWindow(); }

void WindowScreen::FillDisc(int x, int y, int w, int h, Paint colour) { FillEllipse(x, y, w, h, ColourOf(colour)); }

void WindowScreen::Line(int x1, int y1, int x2, int y2, Paint colour) { DrawLine(x1, y1, x2, y2, ColourOf(colour)); }

void WindowScreen::Text(int x, int y, const char* text, Paint colour) { DrawString(x, y, text, ColourOf(colour)); }

// BeginFrame and EndFrame must be paired around a frame's drawing so that it shows at once.
void WindowScreen::BeginFrame() { NoRefreshBegin(); }

void WindowScreen::EndFrame() { NoRefreshEnd(); }

void WindowScreen::Pause(int ms) { SleepMs(ms); }

void WindowScreen::WaitClick(int& x, int& y) { GetMouse(x, y); }
