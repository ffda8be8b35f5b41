// A 3D page: a toolkit panel that paints its SceneView's picture and turns
// the view with the mouse (Window3D) or hands its input to the program
// (Window3DManual). It lives on the GUI thread.
#pragma once
#include <wx/panel.h>

#include "view3d/mesh_data.h"
#include "view3d/scene_view.h"

class Panel3D : public wxPanel {
public:
    Panel3D(wxWindow* parent, Window owner, int page, WindowType type, const wxSize& size);
    ~Panel3D() override;

    SceneView& Scene() { return scene_; }
    DisplayKey Key() const { return DisplayKey{owner_, page_}; }

    // Once the frame is shown: from now on the page draws its scene.
    void FirstRender();
    // The window closes: the rendering objects go, on this thread.
    void ReleaseRendering();
    // Asks for a new picture (painting renders it); nothing before FirstRender.
    void Render();

private:
    void OnPaint(wxPaintEvent& ev);
    void OnEraseBackground(wxEraseEvent& ev);
    void OnSize(wxSizeEvent& ev);
    void OnMouse(wxMouseEvent& ev);
    void OnKey(wxKeyEvent& ev);
    void OnCaptureLost(wxMouseCaptureLostEvent& ev);

    void CameraMouse(wxMouseEvent& ev);
    void DragTo(int x, int y);
    void CameraKey(int keyCode);
    void ForwardMouse(wxMouseEvent& ev);
    void ForwardKey(wxKeyEvent& ev);
    void EndDrag();

    enum InteractionMode { RotateMode = 0, PanMode = 1, ZoomMode = 2 };

    SceneView scene_;
    bool first_ = true;
    bool released_ = false;
    bool dragging_ = false;  // a button went down on a page with something to turn
    int lastX_ = 0, lastY_ = 0;
    InteractionMode interactionMode_ = RotateMode;
    Window owner_;
    int page_;
    WindowType pageType_;
};
