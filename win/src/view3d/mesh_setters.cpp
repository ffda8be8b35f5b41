// Changing a mesh's colours, opacity, values and points (user thread). The VTK
// objects change under the render lock; the pages repaint after it is released.
#include <algorithm>
#include <mutex>
#include <vector>

#include <vtkProperty.h>

#include "core/report.h"
#include "core/state.h"
#include "view3d/mesh_build.h"
#include "view3d/mesh_display.h"
#include "view3d/mesh_handle.h"
#include "view3d/page_change.h"

namespace {

// An empty Mesh has no handle, so every setter returns quietly without a report.
MeshData* DataOf(MeshHandle* h) { return h ? h->data : nullptr; }

// A null array widens to an empty vector, and that vector's data() may be null.
std::vector<double> Widen(const float* v, size_t n) { return v ? std::vector<double>(v, v + n) : std::vector<double>(); }

// A setter given no array changes nothing and says so.
bool Given(const void* array, const char* what) {
    if (array) return true;
    ReportError(what);
    return false;
}

// The setters' work once their arrays are checked (and widened: a mesh without
// points or triangles widens to no values at all).
void PutValues(MeshData& d, const double* values) {
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        SetMeshValues(d, values);
    }
    RedrawDisplays(d);
}

// A mesh of given normals takes new points only with their normals.
bool PointsNeedNormals(const MeshData& d, const void* normals) {
    // Returns true to refuse. That happens only when the mesh uses given normals and none were
    // passed, and it reports "no normals".
    if (d.normalsMode != GivenNormals || normals) return false;
    ReportError("no normals");
    return true;
}

void PutPoints(MeshData& d, const double* points, const double* normals) {
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        SetMeshPoints(d, points, normals);
    }
    RedrawDisplays(d);
}

}  // namespace

void Mesh::SetColor(Color c) {
    MeshData* d = DataOf(priv);
    if (!d) return;
    // The handle keeps the colour for later displays. The loop, though, recolours every display of
    // the shared mesh, including those shown through other handles.
    priv->color = c;
    for (auto& entry : d->actors) {
        {
            std::lock_guard<std::recursive_mutex> lock(RenderMutex());
            // Only main actors change. Cut parts keep the clipped colour they were attached with.
            entry.second.actor->GetProperty()->SetColor(c.r / 255.0, c.g / 255.0, c.b / 255.0);
        }
        ShowPageChange(entry.first);
    }
}

void Mesh::SetOpacity(double opac) {
    MeshData* d = DataOf(priv);
    if (!d) return;
    // Clamps to 0–1. For example, 1.7 becomes 1.0 and -0.2 becomes 0.
    opac = std::min(1.0, std::max(0.0, opac));
    priv->opacity = opac;
    for (auto& entry : d->actors) {
        {
            std::lock_guard<std::recursive_mutex> lock(RenderMutex());
            // Cut actors keep their clippedOpacity.
            entry.second.actor->GetProperty()->SetOpacity(opac);
        }
        ShowPageChange(entry.first);
    }
}

void Mesh::SetColors(const Color* colors) {
    MeshData* d = DataOf(priv);
    if (!d || !Given(colors, "no colors given to SetColors")) return;
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        SetMeshColors(*d, colors);
    }
    RedrawDisplays(*d);
}

void Mesh::SetValues(const double* values) {
    MeshData* d = DataOf(priv);
    if (!d || !Given(values, "no values given to SetValues")) return;
    PutValues(*d, values);
}

void Mesh::SetValues(const float* values) {
    MeshData* d = DataOf(priv);
    if (!d || !Given(values, "no values given to SetValues")) return;
    std::vector<double> v;
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        // The count is read under the lock because it comes from the mesh's current data. Exactly
        // that many floats are read from values.
        v = Widen(values, size_t(ColorTupleCount(*d)));
    }
    PutValues(*d, v.data());
}

void Mesh::SetRange(double min, double max) {
    MeshData* d = DataOf(priv);
    if (!d) return;
    // Stored on the handle so displays attached later start with this range. Main and cut mappers
    // then all get it.
    priv->rangeMin = min;
    priv->rangeMax = max;
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        for (auto& entry : d->actors) entry.second.mapper->SetScalarRange(min, max);
        for (auto& entry : d->clippedActors) entry.second.mapper->SetScalarRange(min, max);
    }
    RedrawDisplays(*d);
}

void Mesh::SetRange(float min, float max) { SetRange(double(min), double(max)); }

void Mesh::SetPoints(const double* points, const double* normals) {
    MeshData* d = DataOf(priv);
    // Checks run in this order: a mesh exists, points were given, normals are present when
    // required. The first that fails stops the call.
    if (!d || !Given(points, "no points given to SetPoints") || PointsNeedNormals(*d, normals)) return;
    PutPoints(*d, points, normals);
}

void Mesh::SetPoints(const float* points, const float* normals) {
    MeshData* d = DataOf(priv);
    if (!d || !Given(points, "no points given to SetPoints") || PointsNeedNormals(*d, normals)) return;
    size_t n;
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        // The point count comes from the current polyData. For example, 100 points means 300
        // floats are read from points, and from normals when given.
        n = size_t(d->polyData->GetNumberOfPoints());
    }
    std::vector<double> p = Widen(points, 3 * n), nv = Widen(normals, 3 * n);
    // Missing normals stay null instead of becoming an empty vector's pointer.
    PutPoints(*d, p.data(), normals ? nv.data() : nullptr);
}

void Mesh::SetGeometry(const double* points, int nPoints, const int* triangles, int nTriangles,
                       const double* normals) {
    MeshData* d = DataOf(priv);
    if (!d || !CheckMeshArrays(points, nPoints, triangles, nTriangles, "SetGeometry") ||
        PointsNeedNormals(*d, normals))
        return;
    int skipped;
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        // SetMeshGeometry returns how many triangles it left out. The warning is printed after the
        // lock is released.
        skipped = SetMeshGeometry(*d, points, nPoints, triangles, nTriangles, normals);
    }
    ReportSkippedTriangles(skipped);
    RedrawDisplays(*d);
}

void Mesh::SetGeometry(const float* points, int nPoints, const int* triangles, int nTriangles,
                       const float* normals) {
    // A negative count widens nothing. The new nPoints sets the length, so nPoints of 4 reads 12
    // values.
    size_t n = nPoints > 0 ? size_t(nPoints) : 0;
    std::vector<double> p = Widen(points, 3 * n), nv = Widen(normals, 3 * n);
    // Null arrays stay null, so the double overload reports them as missing in SetGeometry.
    SetGeometry(points ? p.data() : nullptr, nPoints, triangles, nTriangles, normals ? nv.data() : nullptr);
}
