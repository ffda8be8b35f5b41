// Shape builders: VTK's unit shapes placed by an affine fit of a few of their
// points onto where the program wants them.
#include <mutex>
#include <string>

#include <vtkArrowSource.h>
#include <vtkConeSource.h>
#include <vtkCubeSource.h>
#include <vtkCylinderSource.h>
#include <vtkNew.h>
#include <vtkPlaneSource.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include "core/report.h"
#include "core/state.h"
#include "view3d/landmarks.h"
#include "view3d/mesh_build.h"
#include "view3d/mesh_display.h"

namespace {

// The finest shape a builder makes: 2^21 (2097152) triangles. A sphere of
// resolution 1024 has that many; it takes about 200 MiB to build and 360 MiB
// once shown, and two seconds to appear (measured with llvmpipe). Each
// doubling of a sphere's resolution makes that four times more, so 100000
// would ask for hundreds of gigabytes, while the shapes of the programs use
// resolutions below 100. Resolutions are checked as asked, before VTK caps
// some of them (cones and cylinders at 512, arrows at 128).
const int kMaxShapeTriangles = 1 << 21;

// The finest resolution of each builder within that many triangles. At
// resolution r a sphere has at most 2 r^2 triangles (r around, r from pole to
// pole), a cylinder 4 r (r side quads and two caps), a cone 2 r, an arrow 6 r
// (a cylinder and a cone).
const int kFinestSphere = 1024;
const int kFinestCylinder = kMaxShapeTriangles / 4;
const int kFinestCone = kMaxShapeTriangles / 2;
const int kFinestArrow = kMaxShapeTriangles / 6;

// A resolution finer than that is refused with a line, and the handle keeps what it held.
bool ResolutionFits(const char* builder, int resolution, int finest) {
    if (resolution <= finest) return true;
    std::string text = std::string(builder) + ": resolution " + std::to_string(resolution) + " is too large (at most " +
                       std::to_string(finest) + ")";
    ReportError(text.c_str());
    return false;
}

// Gives the handle a new white shape mesh; what it held before is let go.
MeshData& StartShape(MeshHandle*& priv) {
    ReleaseHandle(priv);
    priv = new MeshHandle;
    priv->data = NewShapeMeshData();
    priv->rangeMin = priv->rangeMax = 0;
    return *priv->data;
}

// Copies the source's output into the mesh and maps from[i] onto to[i].
void FitShape(MeshData& d, vtkPolyDataAlgorithm* source, const Vector3* from, const Vector3* to, int n) {
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    source->Update();
    d.polyData->ShallowCopy(source->GetOutput());
    vtkNew<vtkTransform> transform;
    transform->SetMatrix(FitLandmarks(from, to, n, true));
    vtkNew<vtkTransformPolyDataFilter> filter;
    filter->SetTransform(transform);
    filter->SetInputData(d.polyData);
    filter->Update();
    d.polyData->DeepCopy(filter->GetOutput());
}

}  // namespace

void Mesh::MakeArrow(const Vector3& origin, const Vector3& direction, double radius, int resolution) {
    if (!ResolutionFits("MakeArrow", resolution, kFinestArrow)) return;
    MeshData& d = StartShape(priv);
    vtkNew<vtkArrowSource> arrow;
    arrow->SetShaftResolution(resolution);
    arrow->SetTipResolution(resolution);
    arrow->SetTipRadius(2 * radius);
    arrow->SetShaftRadius(radius);
    Vector3 from[2] = {Vector3(0, 0, 0), Vector3(1, 0, 0)};
    Vector3 to[2] = {origin, origin + direction};
    FitShape(d, arrow, from, to, 2);
}

void Mesh::MakeCylinder(const Vector3& base, const Vector3& axis, double radius, int resolution) {
    if (!ResolutionFits("MakeCylinder", resolution, kFinestCylinder)) return;
    MeshData& d = StartShape(priv);
    vtkNew<vtkCylinderSource> cylinder;
    cylinder->SetResolution(resolution);
    cylinder->SetRadius(radius);
    Vector3 from[2] = {Vector3(0, -0.5, 0), Vector3(0, 0.5, 0)};
    Vector3 to[2] = {base, base + axis};
    FitShape(d, cylinder, from, to, 2);
}

void Mesh::MakeCone(const Vector3& base, const Vector3& axis, double radius, int resolution) {
    if (!ResolutionFits("MakeCone", resolution, kFinestCone)) return;
    MeshData& d = StartShape(priv);
    vtkNew<vtkConeSource> cone;
    cone->SetResolution(resolution);
    cone->SetRadius(radius);
    Vector3 from[2] = {Vector3(-0.5, 0, 0), Vector3(0.5, 0, 0)};
    Vector3 to[2] = {base, base + axis};
    FitShape(d, cone, from, to, 2);
}

void Mesh::MakeSphere(const Vector3& centre, double radius, int resolution) {
    if (!ResolutionFits("MakeSphere", resolution, kFinestSphere)) return;
    MeshData& d = StartShape(priv);
    vtkNew<vtkSphereSource> sphere;
    sphere->SetThetaResolution(resolution);
    sphere->SetPhiResolution(resolution);
    sphere->SetRadius(radius);
    Vector3 from[1] = {Vector3(0, 0, 0)};
    Vector3 to[1] = {centre};
    FitShape(d, sphere, from, to, 1);
}

void Mesh::MakeCube(const Vector3& centre, const Vector3& e1, const Vector3& e2, const Vector3& e3) {
    MeshData& d = StartShape(priv);
    vtkNew<vtkCubeSource> cube;
    Vector3 from[4] = {Vector3(0, 0, 0), Vector3(0.5, 0, 0), Vector3(0, 0.5, 0), Vector3(0, 0, 0.5)};
    Vector3 to[4] = {centre, centre + e1, centre + e2, centre + e3};
    FitShape(d, cube, from, to, 4);
}

void Mesh::MakePlane(const Vector3& centre, const Vector3& e1, const Vector3& e2) {
    MeshData& d = StartShape(priv);
    vtkNew<vtkPlaneSource> plane;
    Vector3 from[3] = {Vector3(0, 0, 0), Vector3(0.5, 0, 0), Vector3(0, 0.5, 0)};
    Vector3 to[3] = {centre, centre + e1, centre + e2};
    FitShape(d, plane, from, to, 3);
}
