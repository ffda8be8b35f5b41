// The VTK side of one 3D page: a renderer with its camera and one lamp, drawn
// off-screen and read back as a picture that the page paints like a 2D canvas.
//
// Off-screen because the page then needs no native window of its own: the same
// path works under Xvfb with Mesa's software OpenGL, on an X desktop and under
// Wayland, and what is painted is what a screenshot sees. Everything here runs
// on the GUI thread under the render lock: one VTK render window must be
// created, rendered and finalized on one thread.
#pragma once
#include <cstdint>
#include <vector>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkLight.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include "vantor/types.h"

// Where the eye stands, what it looks at, which way is up, and the zoom
// (the view angle is 30 degrees divided by the zoom).
struct CameraSettings {
    double position[3];
    double focalPoint[3];
    double viewUp[3];
    double zoom;
};

class SceneView {
public:
    explicit SceneView(WindowType type);
    ~SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    WindowType Type() const { return type_; }

    // The lamp stands at the eye and looks where the eye looks.
    void MoveLight();
    // Shows every visible actor, then moves the lamp along.
    void ResetCamera();
    // Takes the page's surface or wire look and its ambient light.
    void AddActor(vtkActor* a);
    void RemoveActor(vtkActor* a);
    bool HasVisibleActor();

    // Built-in camera control of Window3D pages.
    void Rotate(int dx, int dy);              // azimuth dx degrees, elevation dy degrees
    void Pan(int dx, int dy, int w, int h);   // drag by (dx, dy) pixels on a w x h page
    void Zoom(double f);                      // f above 1 comes closer
    void ResetView();                         // the R key: the camera alone, not the lamp
    void SetWireframe(bool on);               // W and S keys
    void SetInteracting(bool dragging);       // a drag is going on

    // Window3DManual pages only; other pages ignore it.
    void ApplyCamera(const CameraSettings& s);
    // Ambient share of every actor's light, now and for actors added later.
    void ApplyAmbient(double amb);

    // Renders at w x h and returns the picture as rows of 0x00RRGGBB words
    // from the top: the layout of a cairo RGB24 image, painted as it is.
    const std::vector<uint32_t>& RenderImage(int w, int h);
    // Frees the render window's OpenGL resources, on the thread that made them.
    void Release();

private:
    vtkCamera* Camera() const { return renderer_->GetActiveCamera(); }

    WindowType type_;
    bool wireframe_ = false;
    double ambient_ = 0;
    bool released_ = false;
    vtkSmartPointer<vtkLight> light_;
    vtkSmartPointer<vtkRenderer> renderer_;
    vtkSmartPointer<vtkRenderWindow> renderWindow_;
    std::vector<uint32_t> image_;
};
