// Mouse and keys on a 3D page: the built-in camera control of Window3D pages,
// and the forwarding of every event of Window3DManual pages to the program.
#include <cmath>
#include <mutex>

#include "core/state.h"
#include "gui/panel3d.h"
#include "gui/event_translation.h"
#include "input/event_queue.h"

void Panel3D::OnMouse(wxMouseEvent& ev) {
    if (pageType_ == Window3D)
        CameraMouse(ev);
    else
        ForwardMouse(ev);
}

void Panel3D::OnKey(wxKeyEvent& ev) {
    // A key-down left unhandled is what makes wxWidgets send the character event.
    if (ev.GetEventType() == wxEVT_KEY_DOWN) ev.Skip();
    if (pageType_ == Window3D) {
        wxEventType t = ev.GetEventType();
        if (t == wxEVT_CHAR || t == wxEVT_KEY_DOWN) CameraKey(ev.GetKeyCode());
    } else {
        ForwardKey(ev);
    }
}

void Panel3D::CameraMouse(wxMouseEvent& ev) {
    int x = ev.GetX(), y = ev.GetY();
    wxEventType t = ev.GetEventType();
    if (ev.ButtonDown()) {
        SetFocus();  // the camera keys go to the page last clicked
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        if (released_ || !scene_.HasVisibleActor()) return;
        scene_.SetInteracting(true);
        lastX_ = x;
        lastY_ = y;
        interactionMode_ = ev.MiddleDown() ? PanMode : ev.RightDown() ? ZoomMode : RotateMode;
        dragging_ = true;
        if (!HasCapture()) CaptureMouse();
        return;
    }
    if (ev.ButtonUp()) {
        // GTK may hand over the release before the last motions of the drag:
        // the drag still ends where the button was let go.
        if (dragging_ && (x != lastX_ || y != lastY_)) DragTo(x, y);
        EndDrag();
        return;
    }
    if (t != wxEVT_MOTION) return;  // double clicks, enter, leave, wheel
    if (!dragging_ || !ev.Dragging()) {
        lastX_ = x;
        lastY_ = y;
        return;
    }
    DragTo(x, y);
}

void Panel3D::DragTo(int x, int y) {
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    if (released_ || !scene_.HasVisibleActor()) return;
    switch (interactionMode_) {
    case RotateMode:
        scene_.Rotate(lastX_ - x, y - lastY_);
        break;
    case PanMode: {
        wxSize size = GetClientSize();
        scene_.Pan(x - lastX_, y - lastY_, size.x, size.y);
        break;
    }
    case ZoomMode:
        scene_.Zoom(std::pow(1.02f, float(y - lastY_)));
        break;
    }
    lastX_ = x;
    lastY_ = y;
    Render();
}

void Panel3D::EndDrag() {
    dragging_ = false;
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        scene_.SetInteracting(false);
    }
    if (HasCapture()) ReleaseMouse();
}

void Panel3D::CameraKey(int keyCode) {
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    if (released_) return;
    switch (keyCode) {
    case 'A':
        scene_.Zoom(1.02);
        break;
    case 'Z':
        scene_.Zoom(0.98);
        break;
    case 'R':
        scene_.ResetView();
        break;
    case 'S':
        scene_.SetWireframe(false);
        break;
    case 'W':
        scene_.SetWireframe(true);
        break;
    default:
        return;
    }
    Render();
}

void Panel3D::ForwardMouse(wxMouseEvent& ev) {
    // Once released, the page's window record may already be gone.
    if (released_) return;
    if (ev.ButtonDown()) SetFocus();  // the program's keys go to the page last clicked
    Event e;
    if (TranslateEvent(ev, owner_, page_, wxPoint(0, 0), e)) PushEvent(e);
}

void Panel3D::ForwardKey(wxKeyEvent& ev) {
    if (released_) return;
    Event e;
    if (TranslateEvent(ev, owner_, page_, wxPoint(0, 0), e)) PushEvent(e);
}
