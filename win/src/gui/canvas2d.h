// A 2D page on the screen: shows its window's pixel buffer, centred, and turns
// mouse and key input into events for the program. GUI thread only.
#pragma once
#include <wx/scrolwin.h>

#include "core/state.h"

class Canvas2D : public wxScrolledCanvas {
public:
    Canvas2D(wxWindow* parent, Window window, int page);

    // The window's record goes away before the canvas: from then on the canvas
    // paints nothing of it and queues no input.
    void Detach() { window_ = nullptr; }

    // Repaints the rectangles the program asked for (posted from the user thread).
    void FlushRepaints();

    // Offset of the buffer's top left corner inside the canvas (it is centred).
    wxPoint CentringOffset() const;

private:
    void OnPaint(wxPaintEvent& ev);
    void OnMouse(wxMouseEvent& ev);
    void OnKey(wxKeyEvent& ev);
    void Queue(const wxEvent& ev);

    Window window_;
    int page_;
    int w_, h_;
};
