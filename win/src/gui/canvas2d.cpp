#include "gui/canvas2d.h"

#include <cairo.h>
#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/region.h>

#include <algorithm>
#include <mutex>

#include "core/toolkit.h"
#include "gui/event_translation.h"
#include "gui/repaint_handoff.h"
#include "gui/x11_put.h"
#include "input/event_queue.h"

namespace {
// What the margins around the drawing area show.
const double kMarginGrey = 0xD8 / 255.0;
// The shortest time from one paint of a page to the next.
const std::chrono::milliseconds kPaintSpacing(1);
}  // namespace

Canvas2D::Canvas2D(wxWindow* parent, Window window, int page)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0),
      window_(window), page_(page), w_(window->size.x), h_(window->size.y), spacing_(this) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PaintNow(Clock::now()); }, spacing_.GetId());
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
    int bx = offset.x - view.x, by = offset.y - view.y;  // buffer origin in client pixels

    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it)
        cairo_rectangle(cr, it.GetX(), it.GetY(), it.GetW(), it.GetH());
    cairo_clip(cr);
    cairo_set_source_rgb(cr, kMarginGrey, kMarginGrey, kMarginGrey);
    cairo_paint(cr);

    // The page's rows under the update region are copied out under the lock
    // and painted from the copy: the program draws on while the paint goes on.
    wxRect box = GetUpdateRegion().GetBox();
    Rect part = ClipTo(Rect(box.x - bx, box.y - by, box.width, box.height), w_, h_);
    bool copied = false;
    if (window_ && !part.Empty()) {
        std::lock_guard<std::recursive_mutex> lock(GuiLock());
        if (const PixelBuffer* page = window_->pages[page_].pixels.get()) {
            paintCopy_.resize(size_t(part.w) * size_t(part.h));
            for (int j = 0; j < part.h; ++j)
                std::copy_n(&page->pixels[size_t(part.y + j) * size_t(page->w) + size_t(part.x)], part.w,
                            &paintCopy_[size_t(j) * size_t(part.w)]);
            copied = true;
        }
    }
    if (copied) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(paintCopy_.data()), CAIRO_FORMAT_RGB24, part.w, part.h, part.w * 4);
        cairo_set_source_surface(cr, surface, bx + part.x, by + part.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, bx + part.x, by + part.y, part.w, part.h);
        cairo_fill(cr);
        cairo_surface_destroy(surface);
    }
    cairo_restore(cr);
}

void Canvas2D::FlushRepaints() {
    // Paints are spaced: what is asked for within kPaintSpacing of the last
    // paint waits for the rest of that time, so that a burst of drawing costs
    // one paint, while a call after an idle moment is painted at once. The
    // request stays posted until its paint is done: one hand-over per paint.
    Clock::time_point now = Clock::now();
    if (now - lastPaint_ < kPaintSpacing) {
        WaitForSpacing(now);
        return;
    }
    PaintNow(now);
}

void Canvas2D::PaintNow(Clock::time_point now) {
    std::vector<Rect> rects;
    {
        std::lock_guard<std::recursive_mutex> lock(GuiLock());
        if (!window_) return;
        rects.swap(window_->pages[page_].repaint.rects);
    }
    lastPaint_ = now;
    if (!rects.empty() && !PaintOnScreen(rects)) {
        // Not on the screen now (a hidden tab, a frame not yet shown): the
        // toolkit paints the page when it shows it.
        wxPoint offset = CentringOffset();
        for (const Rect& r : rects) {
            wxPoint p = CalcScrolledPosition(wxPoint(r.x, r.y));
            RefreshRect(wxRect(p.x + offset.x, p.y + offset.y, r.w, r.h), false);
        }
    }
    {
        std::lock_guard<std::recursive_mutex> lock(GuiLock());
        if (!window_) return;
        PendingRepaint& pending = window_->pages[page_].repaint;
        if (pending.rects.empty()) {
            pending.posted = false;
            return;
        }
    }
    // Drawn during this paint: painted once the spacing has passed.
    WaitForSpacing(Clock::now());
}

bool Canvas2D::PaintOnScreen(const std::vector<Rect>& rects) {
    GdkWindow* window = GTKGetDrawingWindow();
    if (!window || !gdk_window_is_viewable(window)) return false;
    Rect box = rects[0];
    for (const Rect& r : rects) box = Union(box, r);
    {
        // The rows are copied out under the lock; the paint reads the copy.
        std::lock_guard<std::recursive_mutex> lock(GuiLock());
        if (!window_) return true;
        const PixelBuffer& page = *window_->pages[page_].pixels;
        paintCopy_.resize(size_t(box.w) * size_t(box.h));
        for (int j = 0; j < box.h; ++j)
            std::copy_n(&page.pixels[size_t(box.y + j) * size_t(page.w) + size_t(box.x)], box.w,
                        &paintCopy_[size_t(j) * size_t(box.w)]);
    }
    // Page pixel (0, 0) in client coordinates: centred, then scrolled.
    wxPoint origin = CalcScrolledPosition(wxPoint(0, 0)) + CentringOffset();
    // Drawn straight onto the page's window, now: the toolkit's frame tick and
    // its repaint of the whole widget tree are left out. The toolkit's own
    // paints (OnPaint) show the same pixels whenever it repaints.
    std::vector<cairo_rectangle_int_t> parts;
    for (const Rect& r : rects) parts.push_back({r.x, r.y, r.w, r.h});
    if (PutOnX11Window(window, parts, paintCopy_.data(), {box.x, box.y, box.w, box.h}, origin.x, origin.y)) return true;
    // Any other screen: through cairo.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    cairo_t* cr = gdk_cairo_create(window);
    G_GNUC_END_IGNORE_DEPRECATIONS
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const Rect& r : rects) cairo_rectangle(cr, origin.x + r.x, origin.y + r.y, r.w, r.h);
    cairo_clip(cr);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(paintCopy_.data()), CAIRO_FORMAT_RGB24, box.w, box.h, box.w * 4);
    cairo_set_source_surface(cr, surface, origin.x + box.x, origin.y + box.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    gdk_display_flush(gdk_window_get_display(window));
    return true;
}

void Canvas2D::WaitForSpacing(Clock::time_point now) {
    auto left = std::chrono::round<std::chrono::milliseconds>(lastPaint_ + kPaintSpacing - now);
    spacing_.StartOnce(std::max<int>(1, int(left.count())));
}

Canvas2D::~Canvas2D() { ForgetRepaint(this); }

void PostRepaint(Window w, int page) { HandRepaint(static_cast<Canvas2D*>(w->pages[page].widget)); }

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
