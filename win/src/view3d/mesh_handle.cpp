// Mesh handles: making, copying and letting go of meshes.
#include <mutex>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/state.h"
#include "core/stored_enum.h"
#include "view3d/mesh_build.h"
#include "view3d/mesh_display.h"
#include "view3d/mesh_handle.h"

namespace {

MeshHandle* NewHandle(MeshData* d) {
    auto* h = new MeshHandle;
    h->data = d;
    return h;
}

// A copy shares the mesh and takes the other's colour, opacity and range, but
// not its clipping: each copy starts with its own.
MeshHandle* Share(const MeshHandle* other) {
    if (!other || !other->data) return nullptr;
    auto* h = new MeshHandle(*other);
    h->clipping = Clipping();
    h->data->refCount++;
    return h;
}

// A mesh is made only of modes its enums hold; the first that is not is reported.
bool CheckModes(const ColorMode& colorMode, const NormalsMode& normalsMode) {
    int c = StoredEnum(colorMode), n = StoredEnum(normalsMode);
    std::string text;
    if (c < ConstantColor || c > PointRainbow)
        text = "Bad color mode " + std::to_string(c) +
               " (ConstantColor, TriangleColor, PointColor, TriangleRainbow or PointRainbow)";
    else if (n < NoNormals || n > GivenNormals)
        text = "Bad normals mode " + std::to_string(n) + " (NoNormals, ComputedNormals or GivenNormals)";
    else
        return true;
    ReportError(text.c_str());
    return false;
}

// What a mesh is made from must be sound before anything is built; a refused
// mesh leaves the handle empty, as Mesh() does.
bool CheckNewMesh(const void* points, int nPoints, const int* triangles, int nTriangles, const ColorMode& colorMode,
                  const NormalsMode& normalsMode, const void* normals) {
    if (!CheckModes(colorMode, normalsMode)) return false;
    if (StoredEnum(normalsMode) == GivenNormals && !normals) ReportFatal("no normals");
    return CheckMeshArrays(points, nPoints, triangles, nTriangles, "Mesh");
}

void WarnSkipped(int skipped) {
    if (skipped <= 0) return;
    std::string text = std::to_string(skipped) + " triangle(s) name a point that does not exist and are left out";
    ReportWarning(text.c_str());
}

}  // namespace

void ReleaseHandle(MeshHandle*& h) {
    if (!h) return;
    MeshData* d = h->data;
    delete h;
    h = nullptr;
    if (!d || --d->refCount > 0) return;
    // The last handle: off every page first, then the data goes.
    while (!d->actors.empty()) RemoveFromWindow(d, d->actors.begin()->first, true);
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    delete d;
}

MeshHandle* NewArrayMeshHandle(const double* points, int nPoints, const int* triangles, int nTriangles,
                               ColorMode colorMode, NormalsMode normalsMode, const double* normals) {
    int skipped = 0;
    MeshData* d;
    {
        std::lock_guard<std::recursive_mutex> lock(RenderMutex());
        d = NewArrayMeshData(points, nPoints, triangles, nTriangles, colorMode, normalsMode, normals, &skipped);
    }
    WarnSkipped(skipped);
    return NewHandle(d);
}

void ReportSkippedTriangles(int skipped) { WarnSkipped(skipped); }

bool CheckMeshArrays(const void* points, int nPoints, const int* triangles, int nTriangles, const char* call) {
    std::string text;
    if (nPoints > 0 && !points) text = std::string("no points given to ") + call;
    else if (nTriangles > 0 && !triangles) text = std::string("no triangles given to ") + call;
    else return true;
    ReportError(text.c_str());
    return false;
}

Mesh::Mesh() : priv(nullptr) {}

Mesh::Mesh(const double* points, int nPoints, const int* triangles, int nTriangles, ColorMode colorMode,
           NormalsMode normalsMode, const double* normals)
    : priv(nullptr) {
    if (!CheckNewMesh(points, nPoints, triangles, nTriangles, colorMode, normalsMode, normals)) return;
    priv = NewArrayMeshHandle(points, nPoints, triangles, nTriangles, colorMode, normalsMode, normals);
}

Mesh::Mesh(const float* points, int nPoints, const int* triangles, int nTriangles, ColorMode colorMode,
           NormalsMode normalsMode, const float* normals)
    : priv(nullptr) {
    if (!CheckNewMesh(points, nPoints, triangles, nTriangles, colorMode, normalsMode, normals)) return;
    size_t n = points && nPoints > 0 ? size_t(nPoints) : 0;
    std::vector<double> p(points, points + 3 * n), nv;
    if (normals) nv.assign(normals, normals + 3 * n);
    priv = NewArrayMeshHandle(p.data(), nPoints, triangles, nTriangles, colorMode, normalsMode,
                              normals ? nv.data() : nullptr);
}

Mesh::Mesh(const Mesh& other) : priv(Share(other.priv)) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other || priv == other.priv) return *this;
    // Share first: releasing our own record may free the mesh other shows.
    MeshHandle* shared = Share(other.priv);
    ReleaseHandle(priv);
    priv = shared;
    return *this;
}

Mesh::~Mesh() { ReleaseHandle(priv); }
