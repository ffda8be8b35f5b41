// The requests that act on a 3D page itself: the camera and the ambient light.
#include <algorithm>
#include <mutex>

#include "core/report.h"
#include "core/state.h"
#include "core/toolkit.h"
#include "view3d/page_change.h"
#include "view3d/scene_view.h"
#include "vantor/view3d.h"

namespace {

// s and key are captured by reference. This relies on RunOnGuiThread returning only after the GUI
// thread has run the lambda.
void PostCamera(DisplayKey key, const CameraSettings& s) {
    RunOnGuiThread([&] {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        // A page whose scene is gone ignores the request.
        if (SceneView* scene = FindScene(key)) scene->ApplyCamera(s);
    });
    // Accepted on every 3D page, but only Window3DManual pages move.
    ShowPageChange(key);
}

}  // namespace

void SetCamera(const Vector3& position, const Vector3& direction, const Vector3& up, double zoom) {
    if (!Check3D()) return;
    // The focal point is the position plus the direction. For example, position (0,0,5) and
    // direction (0,0,-1) give a focal point of (0,0,4).
    Vector3 focal = position + direction;
    CameraSettings s{{position.x, position.y, position.z},
                     {focal.x, focal.y, focal.z},
                     {up.x, up.y, up.z},
                     zoom};
    PostCamera(DisplayKey{State().current, State().currentPage}, s);
}

void SetCamera(const float position[3], const float direction[3], const float up[3], float zoom) {
    // Null arrays are refused before any component is read.
    if (!position || !direction || !up) {
        ReportError("no vectors given to SetCamera");
        return;
    }
    SetCamera(Vector3(position[0], position[1], position[2]), Vector3(direction[0], direction[1], direction[2]),
              Vector3(up[0], up[1], up[2]), double(zoom));
}

void SetAmbient(double amb) {
    if (!Check3D()) return;
    // Clamps to 0–1. Each actor's diffuse share becomes 1 minus this value.
    amb = std::min(1.0, std::max(0.0, amb));
    DisplayKey key{State().current, State().currentPage};
    RunOnGuiThread([&] {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        if (SceneView* scene = FindScene(key)) scene->ApplyAmbient(amb);
    });
    ShowPageChange(key);
}
