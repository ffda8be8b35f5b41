// A 2D page on the screen: shows its window's pixel buffer, centred, and turns
// mouse and key input into events for the program. GUI thread only.
#pragma once
#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/state.h"

class Canvas2D : public wxScrolledCanvas {
public:
    Canvas2D(wxWindow* parent, Window window, int page);
    ~Canvas2D() override;

    // The window's record goes away before the canvas: from then on the canvas
    // paints nothing of it and queues no input.
    void Detach() { window_ = nullptr; }

    // Paints the rectangles the program asked for (posted from the user
    // thread), at once or after the spacing between paints.
    void FlushRepaints();

    // Offset of the buffer's top left corner inside the canvas (it is centred).
    wxPoint CentringOffset() const;

private:
    void OnPaint(wxPaintEvent& ev);
    void OnMouse(wxMouseEvent& ev);
    void OnKey(wxKeyEvent& ev);
    void Queue(const wxEvent& ev);
    using Clock = std::chrono::steady_clock;
    void PaintNow(Clock::time_point now);
    bool PaintOnScreen(const std::vector<Rect>& rects);
    void WaitForSpacing(Clock::time_point now);

    Window window_;
    int page_;
    int w_, h_;
    wxTimer spacing_;                 // the next paint, when one came too soon
    Clock::time_point lastPaint_;     // start of the last paint asked for
    std::vector<uint32_t> paintCopy_; // the page's rows a paint shows
};
