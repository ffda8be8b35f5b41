/*
 * Shows one 2D page of a window in a scrollable wxWidgets canvas and turns its mouse and key input
 * into Event values for the library's queue. The page's pixels live in window_->bitmaps[subWin_];
 * OnPaint copies them through cairo, centred when the canvas is larger than the page, with grey
 * around them. FlushRepaints turns the rectangles left in window_->repaints into refresh requests.
 * Both read the window record only under GuiLock. The input handlers undo the scroll and the
 * centring, so the events they push carry page pixels with the window and page.
 */
#include "canvas2d.h"

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/region.h>

#include "input_internal.h"

namespace {
// What the margins around the drawing area show.
const double kMarginGrey = 0xD8 / 255.0;
}  // namespace

Canvas2D::Canvas2D(wxWindow* parent, Window window, int subWin)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0),
      window_(window), subWin_(subWin), w_(window->size.x), h_(window->size.y) {
    // Tells wxWidgets not to erase the background, since OnPaint fills every updated pixel itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // One-pixel scroll steps over a w_ by h_ virtual area make unscrolled positions page pixels
    // directly.
    SetScrollRate(1, 1);
    SetVirtualSize(w_, h_);
    Bind(wxEVT_PAINT, &Canvas2D::OnPaint, this);
    // Double clicks, entering, leaving and the wheel are bound too, so OnMouse runs Skip for them;
    // they are pushed with type NoEvent.
    for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                          wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK,
                          wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(t, &Canvas2D::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &Canvas2D::OnKeyDown, this);
    Bind(wxEVT_CHAR, &Canvas2D::OnChar, this);
    Bind(wxEVT_KEY_UP, &Canvas2D::OnKeyUp, this);
}

wxPoint Canvas2D::CentringOffset() const {
    wxSize client = GetClientSize();
    // Half the spare room on each axis, 0 when the page fills the client area or more: a 200-pixel
    // page in a 300-pixel area starts at x = 50.
    return wxPoint(w_ < client.x ? (client.x - w_) / 2 : 0, h_ < client.y ? (client.y - h_) / 2 : 0);
}

IntPoint2 Canvas2D::ToCanvasCoords(wxPoint p) const {
    // The scroll is undone first, then the centring: a click at client x 60, unscrolled, with
    // offset 50 gives page x 10.
    wxPoint unscrolled = CalcUnscrolledPosition(p);
    wxPoint offset = CentringOffset();
    return IntPoint2(unscrolled.x - offset.x, unscrolled.y - offset.y);
}

void Canvas2D::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    cairo_t* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr) return;
    wxPoint offset = CentringOffset();
    wxPoint view = CalcUnscrolledPosition(wxPoint(0, 0));
    // Where page pixel (0, 0) falls in client pixels: the centring offset minus the scroll.
    double bx = offset.x - view.x, by = offset.y - view.y;  // buffer origin in client pixels

    cairo_save(cr);
    // Only the update region is painted; without antialiasing the clip keeps to whole pixels.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it)
        cairo_rectangle(cr, it.GetX(), it.GetY(), it.GetW(), it.GetH());
    cairo_clip(cr);
    // The grey covers everything first; the page drawn over it leaves grey only in the margins.
    cairo_set_source_rgb(cr, kMarginGrey, kMarginGrey, kMarginGrey);
    cairo_paint(cr);

    std::lock_guard<std::recursive_mutex> lock(GuiLock());
    if (window_ && window_->bitmaps[subWin_]) {
        PixelBuffer& buf = *window_->bitmaps[subWin_];
        // Wraps the buffer's pixels without copying them, four bytes per pixel in cairo's RGB24
        // layout; the surface is destroyed right after the fill, while the lock is still held.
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
        PendingRepaint& pending = window_->repaints[subWin_];
        // The list is swapped out and the posted flag reset under the lock, so the refreshes below
        // run without holding it.
        rects.swap(pending.rects);
        pending.posted = false;
    }
    wxPoint offset = CentringOffset();
    for (const Rect& r : rects) {
        // Rectangles are in page pixels; the scroll and the centring offset move them into client
        // pixels.
        wxPoint p = CalcScrolledPosition(wxPoint(r.x, r.y));
        RefreshRect(wxRect(p.x + offset.x, p.y + offset.y, r.w, r.h), false);
    }
}

void Canvas2D::OnMouse(wxMouseEvent& ev) {
    wxEventType t = ev.GetEventType();
    // A button press gives the canvas the keyboard focus, so later keys come here.
    if (t == wxEVT_LEFT_DOWN || t == wxEVT_MIDDLE_DOWN || t == wxEVT_RIGHT_DOWN) SetFocus();
    ev.Skip();
    if (!window_) return;

    Event e;
    if (t == wxEVT_LEFT_DOWN) e.type = ButtonDown, e.button = LeftButton;
    else if (t == wxEVT_LEFT_UP) e.type = ButtonUp, e.button = LeftButton;
    else if (t == wxEVT_MIDDLE_DOWN) e.type = ButtonDown, e.button = MiddleButton;
    else if (t == wxEVT_MIDDLE_UP) e.type = ButtonUp, e.button = MiddleButton;
    else if (t == wxEVT_RIGHT_DOWN) e.type = ButtonDown, e.button = RightButton;
    else if (t == wxEVT_RIGHT_UP) e.type = ButtonUp, e.button = RightButton;
    else if (t == wxEVT_MOTION) e.type = Motion;
    else e.type = NoEvent;  // double clicks, entering, leaving, wheel

    // Besides the modifiers, the state holds every button down at that moment.
    e.state = (ev.ShiftDown() ? ShiftHeld : 0) | (ev.ControlDown() ? ControlHeld : 0) | (ev.AltDown() ? AltHeld : 0) |
              (ev.LeftIsDown() ? LeftButtonHeld : 0) | (ev.MiddleIsDown() ? MiddleButtonHeld : 0) |
              (ev.RightIsDown() ? RightButtonHeld : 0);
    // The position is turned into page pixels, then passed through ClampToCanvas.
    IntPoint2 p = ClampToCanvas(window_, ToCanvasCoords(ev.GetPosition()));
    e.x = p.x, e.y = p.y;
    e.win = window_;
    e.subWin = subWin_;
    PushEvent(e);
}

// Shared by key down, character and key up; the state holds the modifiers only, never button bits.
void Canvas2D::QueueKey(EventType type, int key, const wxKeyEvent& ev) {
    if (!window_) return;
    Event e;
    e.type = type;
    e.key = key;
    e.state = (ev.ShiftDown() ? ShiftHeld : 0) | (ev.ControlDown() ? ControlHeld : 0) | (ev.AltDown() ? AltHeld : 0);
    IntPoint2 p = ClampToCanvas(window_, ToCanvasCoords(ev.GetPosition()));
    e.x = p.x, e.y = p.y;
    e.win = window_;
    e.subWin = subWin_;
    PushEvent(e);
}

void Canvas2D::OnKeyDown(wxKeyEvent& ev) {
    // The key's own code, translated, is queued first; the character follows from OnChar.
    QueueKey(KeyDown, TranslateKeyCode(ev.GetKeyCode()), ev);
    ev.Skip();  // lets wxWidgets make the character event
}

void Canvas2D::OnChar(wxKeyEvent& ev) {
    // Keys without a character of their own were queued once, at key down.
    if (IsSpecialKey(ev.GetKeyCode())) return;
    // The typed character when there is one, else the key code: pressing a queues 97 here, after
    // 65 at key down.
    int code = ev.GetUnicodeKey() != WXK_NONE ? int(ev.GetUnicodeKey()) : ev.GetKeyCode();
    QueueKey(KeyDown, code, ev);
}

void Canvas2D::OnKeyUp(wxKeyEvent& ev) {
    // The release uses the translated code of the key, as the press did.
    QueueKey(KeyUp, TranslateKeyCode(ev.GetKeyCode()), ev);
    ev.Skip();
}
