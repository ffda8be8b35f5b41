// The VTK side of one 3D page.
#include "view3d/scene_view.h"

#include <algorithm>
#include <cmath>

#include <vtkActorCollection.h>
#include <vtkNew.h>
#include <vtkProperty.h>
#include <vtkUnsignedCharArray.h>

SceneView::SceneView(WindowType type) : type_(type) {
    // The lamp exists before anything is drawn and VTK adds none of its own:
    // an automatic light would make the first pictures brighter than the rest.
    light_ = vtkSmartPointer<vtkLight>::New();
    renderer_ = vtkSmartPointer<vtkRenderer>::New();
    renderer_->AutomaticLightCreationOff();
    renderWindow_ = vtkSmartPointer<vtkRenderWindow>::New();
    renderWindow_->SetOffScreenRendering(1);
    renderWindow_->AddRenderer(renderer_);
    renderer_->AddLight(light_);
    MoveLight();
}

SceneView::~SceneView() { Release(); }

void SceneView::MoveLight() {
    vtkCamera* c = Camera();
    light_->SetPosition(c->GetPosition());
    light_->SetFocalPoint(c->GetFocalPoint());
}

void SceneView::ResetCamera() {
    renderer_->ResetCamera();
    MoveLight();
}

void SceneView::AddActor(vtkActor* a) {
    vtkProperty* p = a->GetProperty();
    if (wireframe_)
        p->SetRepresentationToWireframe();
    else
        p->SetRepresentationToSurface();
    p->SetAmbient(ambient_);
    p->SetDiffuse(1 - ambient_);
    renderer_->AddActor(a);
}

void SceneView::RemoveActor(vtkActor* a) {
    if (!released_) a->ReleaseGraphicsResources(renderWindow_);
    renderer_->RemoveActor(a);
}

bool SceneView::HasVisibleActor() { return renderer_->VisibleActorCount() > 0; }

void SceneView::Rotate(int dx, int dy) {
    vtkCamera* c = Camera();
    c->Azimuth(dx);
    c->Elevation(dy);
    c->OrthogonalizeViewUp();
    MoveLight();
}

void SceneView::Pan(int dx, int dy, int w, int h) {
    // The focal point's depth on the screen, then the world point under the
    // screen centre moved by the drag at that depth.
    vtkCamera* c = Camera();
    double f[3], p[3];
    c->GetFocalPoint(f);
    c->GetPosition(p);
    renderer_->SetWorldPoint(f[0], f[1], f[2], 1.0);
    renderer_->WorldToDisplay();
    double depth = renderer_->GetDisplayPoint()[2];
    renderer_->SetDisplayPoint(w / 2.0 + dx, h / 2.0 - dy, depth);
    renderer_->DisplayToWorld();
    double r[4];
    renderer_->GetWorldPoint(r);
    if (r[3] != 0)
        for (int i = 0; i < 3; i++) r[i] /= r[3];
    double nf[3], np[3];
    for (int i = 0; i < 3; i++) {
        double move = (f[i] - r[i]) / 2;
        nf[i] = f[i] + move;
        np[i] = p[i] + move;
    }
    c->SetFocalPoint(nf);
    c->SetPosition(np);
    MoveLight();
}

void SceneView::Zoom(double f) {
    vtkCamera* c = Camera();
    if (c->GetParallelProjection())
        c->SetParallelScale(c->GetParallelScale() / f);
    else
        c->Dolly(f);
    MoveLight();
}

void SceneView::ResetView() { renderer_->ResetCamera(); }

void SceneView::SetInteracting(bool dragging) {
    // VTK may lower the level of detail while a drag asks for 5 frames a second.
    renderWindow_->SetDesiredUpdateRate(dragging ? 5.0 : 0.01);
}

void SceneView::SetWireframe(bool on) {
    wireframe_ = on;
    vtkActorCollection* actors = renderer_->GetActors();
    actors->InitTraversal();
    while (vtkActor* a = actors->GetNextActor()) {
        if (on)
            a->GetProperty()->SetRepresentationToWireframe();
        else
            a->GetProperty()->SetRepresentationToSurface();
    }
}

void SceneView::ApplyCamera(const CameraSettings& s) {
    if (type_ != Window3DManual) return;
    vtkCamera* c = Camera();
    c->SetPosition(s.position[0], s.position[1], s.position[2]);
    c->SetFocalPoint(s.focalPoint[0], s.focalPoint[1], s.focalPoint[2]);
    c->SetViewUp(s.viewUp[0], s.viewUp[1], s.viewUp[2]);
    c->SetViewAngle(30.0 / s.zoom);
    MoveLight();
}

void SceneView::ApplyAmbient(double amb) {
    ambient_ = amb;
    vtkActorCollection* actors = renderer_->GetActors();
    actors->InitTraversal();
    while (vtkActor* a = actors->GetNextActor()) {
        a->GetProperty()->SetAmbient(amb);
        a->GetProperty()->SetDiffuse(1 - amb);
    }
}

const std::vector<uint32_t>& SceneView::RenderImage(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    image_.assign(size_t(w) * size_t(h), 0);
    if (released_) return image_;
    int* size = renderWindow_->GetSize();
    if (size[0] != w || size[1] != h) renderWindow_->SetSize(w, h);
    // Moved actors must not fall outside the clipping range.
    renderer_->ResetCameraClippingRange();
    renderWindow_->Render();
    vtkNew<vtkUnsignedCharArray> pixels;
    renderWindow_->GetPixelData(0, 0, w - 1, h - 1, 0, pixels);
    if (pixels->GetNumberOfValues() != 3 * vtkIdType(image_.size())) return image_;
    // OpenGL's rows start at the bottom.
    const unsigned char* src = pixels->GetPointer(0);
    for (int y = 0; y < h; y++) {
        const unsigned char* in = src + size_t(h - 1 - y) * size_t(w) * 3;
        uint32_t* out = &image_[size_t(y) * size_t(w)];
        for (int x = 0; x < w; x++, in += 3) out[x] = (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
    }
    return image_;
}

void SceneView::Release() {
    if (released_) return;
    released_ = true;
    // Finalize first: it frees the OpenGL resources of the actors still shown.
    renderWindow_->Finalize();
    renderer_->RemoveAllViewProps();
}
