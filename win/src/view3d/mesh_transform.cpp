// Moving shown meshes: the fitted transform goes into the user matrix of each
// display, so the mesh's own points never change.
#include <mutex>
#include <vector>

#include "core/report.h"
#include "core/state.h"
#include "view3d/landmarks.h"
#include "view3d/mesh_data.h"
#include "view3d/page_change.h"

namespace {

// Printed through ReportLine when the current page was asked for but the mesh has no display
// there.
const char* const RigidMessage = "Le Mesh doit être affiché pour subir une transformation rigide";
const char* const AffineMessage = "Le Mesh doit être affiché pour subir une transformation affine";

// The displays a transform acts on: the current page alone, where the mesh
// must be shown, or every display of the mesh.
bool SelectDisplays(const MeshData& d, bool currentWindowOnly, const char* message, std::vector<DisplayKey>& keys) {
    keys.clear();
    if (currentWindowOnly) {
        DisplayKey key{State().current, State().currentPage};
        // A display counts as shown when it has a user matrix. A missing current window is refused
        // in the same way.
        if (!key.win || !d.userMatrices.count(key)) {
            ReportLine(message);
            return false;
        }
        keys.push_back(key);
        return true;
    }
    // Every display of the mesh, on any window or page, is selected.
    for (const auto& entry : d.userMatrices) keys.push_back(entry.first);
    return true;
}

}  // namespace

void Mesh::Transform(const Vector3* from, const Vector3* to, int n, bool affine, bool currentWindowOnly,
                     bool compose) {
    if (!priv || !priv->data) return;
    // Null arrays are allowed when n is 0 or less, since no landmarks are read.
    if (n > 0 && (!from || !to)) {
        ReportError("no points given to Transform");
        return;
    }
    MeshData& d = *priv->data;
    std::vector<DisplayKey> keys;
    // A mesh shown nowhere gives no keys, and the call then returns silently.
    if (!SelectDisplays(d, currentWindowOnly, affine ? AffineMessage : RigidMessage, keys) || keys.empty()) return;
    vtkSmartPointer<vtkMatrix4x4> fit;
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        // The fit is computed once and then applied to each selected display.
        fit = FitLandmarks(from, to, n, affine);
    }
    for (const DisplayKey& key : keys) {
        {
            std::lock_guard<std::recursive_mutex> lock(RenderMutex());
            ApplyFit(d.userMatrices[key], fit, compose);
        }
        ShowPageChange(key);
    }
}

void Mesh::ResetTransform(bool currentWindowOnly) {
    if (!priv || !priv->data) return;
    MeshData& d = *priv->data;
    std::vector<DisplayKey> keys;
    // ResetTransform reports the rigid message too when the current page does not show the mesh.
    if (!SelectDisplays(d, currentWindowOnly, RigidMessage, keys)) return;
    for (const DisplayKey& key : keys) {
        {
            std::lock_guard<std::recursive_mutex> lock(RenderMutex());
            // The matrix is shared by the main and cut actors, so both return to untransformed.
            vtkMatrix4x4* m = d.userMatrices[key];
            m->Identity();
            m->Modified();
        }
        ShowPageChange(key);
    }
}
