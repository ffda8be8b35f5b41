// Building and changing the VTK data of a mesh.
#include "view3d/mesh_build.h"

#include <vtkCellData.h>
#include <vtkPointData.h>

namespace {

// Per-triangle modes keep their colour data on the cells; every other mode keeps it on the points.
bool PerTriangle(ColorMode m) { return m == TriangleColor || m == TriangleRainbow; }

void FillPoints(vtkPoints* pts, const double* xyz, int n) {
    // A null array gives zero points; otherwise 3*n doubles are read.
    if (!xyz) n = 0;
    pts->SetNumberOfPoints(n);
    for (int i = 0; i < n; i++) pts->SetPoint(i, xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
    pts->Modified();
}

void FillNormals(vtkDoubleArray* normals, const double* xyz, int n) {
    // A null array leaves the normals as they were, including their old tuple count.
    if (!xyz) return;
    normals->SetNumberOfComponents(3);
    normals->SetNumberOfTuples(n);
    for (int i = 0; i < n; i++) normals->SetTuple(i, xyz + 3 * i);
    normals->Modified();
}

// Returns how many triangles were left out.
int FillTriangles(vtkCellArray* polys, const int* tris, int nTriangles, int nPoints) {
    // Reset empties the cell list, so a refill replaces the old triangles instead of adding to
    // them.
    polys->Reset();
    if (!tris) nTriangles = 0;
    polys->AllocateEstimate(nTriangles, 3);
    int skipped = 0;
    for (int t = 0; t < nTriangles; t++) {
        const int* v = tris + 3 * t;
        // Any index outside 0..nPoints-1 drops the triangle. With nPoints 4, (0,2,4) is skipped
        // and counted.
        if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[0] >= nPoints || v[1] >= nPoints || v[2] >= nPoints) {
            skipped++;
            continue;
        }
        vtkIdType ids[3] = {v[0], v[1], v[2]};
        polys->InsertNextCell(3, ids);
    }
    polys->Modified();
    return skipped;
}

// Gives the colour data its size for the current counts and its start values,
// and hangs it on the cells or the points.
void ResetColorData(MeshData& d) {
    // The count is read from polyData, so this must run after the points and triangles are in
    // place.
    vtkIdType n = ColorTupleCount(d);
    vtkDataSetAttributes* owner = PerTriangle(d.colorMode)
                                      ? static_cast<vtkDataSetAttributes*>(d.polyData->GetCellData())
                                      : static_cast<vtkDataSetAttributes*>(d.polyData->GetPointData());
    switch (d.colorMode) {
    case TriangleColor:
    case PointColor:
        // The arrays are created once and reused later. Colours start at 255 (white) and values at
        // 0.
        if (!d.colors) d.colors = vtkSmartPointer<vtkUnsignedCharArray>::New();
        d.colors->SetNumberOfComponents(3);
        d.colors->SetNumberOfTuples(n);
        d.colors->FillValue(255);
        d.colors->Modified();
        owner->SetScalars(d.colors);
        break;
    case TriangleRainbow:
    case PointRainbow:
        if (!d.values) d.values = vtkSmartPointer<vtkFloatArray>::New();
        d.values->SetNumberOfComponents(1);
        d.values->SetNumberOfTuples(n);
        d.values->FillValue(0.0f);
        d.values->Modified();
        owner->SetScalars(d.values);
        break;
    // Other modes attach no colour array here.
    default:
        break;
    }
}

}  // namespace

vtkIdType ColorTupleCount(const MeshData& d) {
    return PerTriangle(d.colorMode) ? d.polyData->GetNumberOfPolys() : d.polyData->GetNumberOfPoints();
}

MeshData* NewArrayMeshData(const double* points, int nPoints, const int* triangles, int nTriangles,
                           ColorMode colorMode, NormalsMode normalsMode, const double* normals,
                           int* skipped) {
    // Negative counts are treated as zero.
    if (nPoints < 0) nPoints = 0;
    if (nTriangles < 0) nTriangles = 0;
    auto* d = new MeshData;
    d->points = vtkSmartPointer<vtkPoints>::New();
    d->points->SetDataTypeToDouble();
    FillPoints(d->points, points, nPoints);
    d->polys = vtkSmartPointer<vtkCellArray>::New();
    int bad = FillTriangles(d->polys, triangles, nTriangles, nPoints);
    // skipped may be null when the caller doesn't want the count.
    if (skipped) *skipped = bad;
    d->polyData = vtkSmartPointer<vtkPolyData>::New();
    d->polyData->SetPoints(d->points);
    d->polyData->SetPolys(d->polys);
    d->normalsMode = normalsMode;
    // Only GivenNormals gets a normal array; other modes leave the point data without one.
    if (normalsMode == GivenNormals) {
        d->normals = vtkSmartPointer<vtkDoubleArray>::New();
        FillNormals(d->normals, normals, nPoints);
        d->polyData->GetPointData()->SetNormals(d->normals);
    }
    d->colorMode = colorMode;
    // Run last because the tuple count depends on the point and triangle counts set above.
    ResetColorData(*d);
    return d;
}

MeshData* NewShapeMeshData() {
    // No points or polys arrays here; SetMeshGeometry creates them if this mesh later gets arrays.
    auto* d = new MeshData;
    d->polyData = vtkSmartPointer<vtkPolyData>::New();
    d->colorMode = ConstantColor;
    d->normalsMode = ComputedNormals;
    return d;
}

void SetMeshPoints(MeshData& d, const double* points, const double* normals) {
    vtkPoints* pts = d.polyData->GetPoints();
    if (!pts) return;
    // The count comes from the existing points, so points must hold 3*n doubles.
    vtkIdType n = pts->GetNumberOfPoints();
    for (vtkIdType i = 0; i < n; i++) pts->SetPoint(i, points + 3 * i);
    pts->Modified();
    // The normals are refilled only when the mode is GivenNormals and the array exists.
    if (d.normalsMode == GivenNormals && d.normals) FillNormals(d.normals, normals, int(n));
    d.polyData->Modified();
}

int SetMeshGeometry(MeshData& d, const double* points, int nPoints, const int* triangles, int nTriangles,
                    const double* normals) {
    if (nPoints < 0) nPoints = 0;
    if (nTriangles < 0) nTriangles = 0;
    if (!d.points) {  // a shape mesh becomes an array mesh
        d.points = vtkSmartPointer<vtkPoints>::New();
        d.points->SetDataTypeToDouble();
        d.polyData->SetPoints(d.points);
    }
    if (!d.polys) {
        d.polys = vtkSmartPointer<vtkCellArray>::New();
        d.polyData->SetPolys(d.polys);
    }
    FillPoints(d.points, points, nPoints);
    if (d.normalsMode == GivenNormals && d.normals) FillNormals(d.normals, normals, nPoints);
    int bad = FillTriangles(d.polys, triangles, nTriangles, nPoints);
    d.polyData->Modified();
    // The colour data is resized to the new counts and reset to its start values.
    ResetColorData(d);
    return bad;
}

void SetMeshColors(MeshData& d, const Color* colors) {
    if (!d.colors) return;
    // The loop count is the tuple count set by ResetColorData, so colors must have that many
    // entries. GetPointer(3*i) addresses the three bytes of tuple i.
    vtkIdType n = d.colors->GetNumberOfTuples();
    for (vtkIdType i = 0; i < n; i++) {
        unsigned char* t = d.colors->GetPointer(3 * i);
        t[0] = colors[i].r;
        t[1] = colors[i].g;
        t[2] = colors[i].b;
    }
    d.colors->Modified();
}

void SetMeshValues(MeshData& d, const double* values) {
    if (!d.values) return;
    vtkIdType n = d.values->GetNumberOfTuples();
    // Values are stored as float, so doubles lose precision here.
    for (vtkIdType i = 0; i < n; i++) d.values->SetValue(i, float(values[i]));
    d.values->Modified();
}
