#include "gui/canvas2d.h"

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/region.h>

#include "core/toolkit.h"
#include "gui/event_translation.h"
#include "input/event_queue.h"

namespace {
// What the margins around the drawing area show.
const double kMarginGrey = 0xD8 / 255.0;
}  // namespace

Canvas2D::Canvas2D(wxWindow* parent, Window window, int page)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0),
      window_(window), page_(page), w_(window->size.x), h_(window->size.y) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(1, 1);
    SetVirtualSize(w_, h_);
    Bind(wxEVT_PAINT, &Canvas2D::OnPaint, this);
    for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                          wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK,
                          wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(t, &Canvas2D::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &Canvas2D::OnKey, this);
    Bind(wxEVT_CHAR, &Canvas2D::OnKey, this);
    Bind(wxEVT_KEY_UP, &Canvas2D::OnKey, this);
}

wxPoint Canvas2D::CentringOffset() const {
    wxSize client = GetClientSize();
    return wxPoint(w_ < client.x ? (client.x - w_) / 2 : 0, h_ < client.y ? (client.y - h_) / 2 : 0);
}

void Canvas2D::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    cairo_t* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr) return;
    wxPoint offset = CentringOffset();
    wxPoint view = CalcUnscrolledPosition(wxPoint(0, 0));
    double bx = offset.x - view.x, by = offset.y - view.y;  // buffer origin in client pixels

    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it)
        cairo_rectangle(cr, it.GetX(), it.GetY(), it.GetW(), it.GetH());
    cairo_clip(cr);
    cairo_set_source_rgb(cr, kMarginGrey, kMarginGrey, kMarginGrey);
    cairo_paint(cr);

    std::lock_guard<std::recursive_mutex> lock(GuiLock());
    if (window_ && window_->pages[page_].pixels) {
        PixelBuffer& buf = *window_->pages[page_].pixels;
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(buf.pixels.data()), CAIRO_FORMAT_RGB24, buf.w, buf.h, buf.w * 4);
        cairo_set_source_surface(cr, surface, bx, by);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, bx, by, buf.w, buf.h);
        cairo_fill(cr);
        cairo_surface_destroy(surface);
    }
    cairo_restore(cr);
}

void Canvas2D::FlushRepaints() {
    std::vector<Rect> rects;
    {
        std::lock_guard<std::recursive_mutex> lock(GuiLock());
        if (!window_) return;
        PendingRepaint& pending = window_->pages[page_].repaint;
        rects.swap(pending.rects);
        pending.posted = false;
    }
    wxPoint offset = CentringOffset();
    for (const Rect& r : rects) {
        wxPoint p = CalcScrolledPosition(wxPoint(r.x, r.y));
        RefreshRect(wxRect(p.x + offset.x, p.y + offset.y, r.w, r.h), false);
    }
}

void PostRepaint(Window w, int page) {
    Canvas2D* canvas = static_cast<Canvas2D*>(w->pages[page].widget);
    canvas->CallAfter([canvas] { canvas->FlushRepaints(); });
}

void Canvas2D::Queue(const wxEvent& ev) {
    if (!window_) return;
    // The buffer's pixel (0, 0) in client coordinates: centred, then scrolled.
    wxPoint origin = CentringOffset() - CalcUnscrolledPosition(wxPoint(0, 0));
    Event e;
    if (TranslateEvent(ev, window_, page_, origin, e)) PushEvent(e);
}

void Canvas2D::OnMouse(wxMouseEvent& ev) {
    wxEventType t = ev.GetEventType();
    if (t == wxEVT_LEFT_DOWN || t == wxEVT_MIDDLE_DOWN || t == wxEVT_RIGHT_DOWN) SetFocus();
    ev.Skip();
    Queue(ev);
}

void Canvas2D::OnKey(wxKeyEvent& ev) {
    // Key-down and key-up go on to the toolkit (an unhandled key-down is what
    // makes it send the character event); the character event stops here.
    if (ev.GetEventType() != wxEVT_CHAR) ev.Skip();
    Queue(ev);
}
