/*
 * Turns a toolkit mouse or key event into one Event record. TranslateEvent tells the two kinds
 * apart by dynamic type: mouse events take their type and button from MouseKind and their
 * held-button bits from the event, while key events map their code through TranslateKeyCode or,
 * for character events, the typed character. Both kinds get modifier bits from ModifierState, then
 * a position made relative to the page origin and clamped.
 */
#include "gui/event_translation.h"

#include "input/event_queue.h"

namespace {

int ModifierState(const wxKeyboardState& k) {
    return (k.ShiftDown() ? ShiftHeld : 0) | (k.ControlDown() ? ControlHeld : 0) | (k.AltDown() ? AltHeld : 0);
}

// Type and button of a mouse event; double clicks, entering, leaving and the
// wheel are queued as NoEvent.
void MouseKind(wxEventType t, Event& e) {
    e.type = NoEvent;
    if (t == wxEVT_LEFT_DOWN) e.type = ButtonDown, e.button = LeftButton;
    else if (t == wxEVT_LEFT_UP) e.type = ButtonUp, e.button = LeftButton;
    else if (t == wxEVT_MIDDLE_DOWN) e.type = ButtonDown, e.button = MiddleButton;
    else if (t == wxEVT_MIDDLE_UP) e.type = ButtonUp, e.button = MiddleButton;
    else if (t == wxEVT_RIGHT_DOWN) e.type = ButtonDown, e.button = RightButton;
    else if (t == wxEVT_RIGHT_UP) e.type = ButtonUp, e.button = RightButton;
    else if (t == wxEVT_MOTION) e.type = Motion;
}

}  // namespace

bool TranslateEvent(const wxEvent& ev, Window w, int page, wxPoint origin, Event& out) {
    Event e;
    wxPoint at;
    if (const wxMouseEvent* m = dynamic_cast<const wxMouseEvent*>(&ev)) {
        MouseKind(m->GetEventType(), e);
        // Held buttons are sampled from the event itself, so a release still reports whichever
        // other buttons remain down.
        e.state = ModifierState(*m) | (m->LeftIsDown() ? LeftButtonHeld : 0) |
                  (m->MiddleIsDown() ? MiddleButtonHeld : 0) | (m->RightIsDown() ? RightButtonHeld : 0);
        at = m->GetPosition();
    } else if (const wxKeyEvent* k = dynamic_cast<const wxKeyEvent*>(&ev)) {
        wxEventType t = k->GetEventType();
        int code = k->GetKeyCode();
        if (t == wxEVT_CHAR) {
            // Keys without a character of their own were queued once, at key down.
            if (IsSpecialKey(code)) return false;
            e.type = KeyDown;
            // The Unicode character is preferred; only when the toolkit reports none does the raw
            // key code stand in.
            e.key = k->GetUnicodeKey() != WXK_NONE ? int(k->GetUnicodeKey()) : code;
        } else if (t == wxEVT_KEY_DOWN || t == wxEVT_KEY_UP) {
            e.type = t == wxEVT_KEY_DOWN ? KeyDown : KeyUp;
            e.key = TranslateKeyCode(code);
        } else {
            return false;
        }
        e.state = ModifierState(*k);
        at = k->GetPosition();
    } else {
        return false;
    }
    // For example, origin (10, 5) and a click at (15, 8) give (5, 3) before clamping.
    IntPoint2 p = ClampToCanvas(w, IntPoint2(at.x - origin.x, at.y - origin.y));
    e.x = p.x;
    e.y = p.y;
    e.win = w;
    e.subWin = page;
    // out is written only on success; when false is returned it keeps its previous contents.
    out = e;
    return true;
}

int TranslateKeyCode(int code) {
    // wxWidgets 3.2 dropped two codes before END; page up and down moved to the end.
    if (code >= WXK_END && code <= WXK_SCROLL) return code + 2;
    if (code == WXK_PAGEUP) return 312;
    if (code == WXK_PAGEDOWN) return 313;
    return code;
}

bool IsSpecialKey(int code) { return code >= WXK_START && code != WXK_NONE; }
