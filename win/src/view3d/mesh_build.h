// Building and changing the VTK data of a mesh. No threads, no windows: the
// callers hold the render lock.
#pragma once
#include "view3d/mesh_data.h"

// A mesh from arrays (x, y, z per point; three point indices per triangle).
// normals must be given for GivenNormals (the caller checks). Triangles naming
// a point that does not exist are left out, so that drawing never reads
// outside the points; the count of those left out is returned in *skipped.
MeshData* NewArrayMeshData(const double* points, int nPoints, const int* triangles, int nTriangles,
                           ColorMode colorMode, NormalsMode normalsMode, const double* normals,
                           int* skipped);

// An empty white shape mesh: its polyData is filled by a shape builder.
MeshData* NewShapeMeshData();

// Moves every existing point (the count stays); with GivenNormals also the normals.
void SetMeshPoints(MeshData& d, const double* points, const double* normals);

// New points and triangles; the colours or values start again at white or 0.
// Returns the number of triangles left out (bad point indices).
int SetMeshGeometry(MeshData& d, const double* points, int nPoints, const int* triangles, int nTriangles,
                    const double* normals);

// One colour per triangle (TriangleColor) or per point (PointColor).
void SetMeshColors(MeshData& d, const Color* colors);
// One value per triangle (TriangleRainbow) or per point (PointRainbow).
void SetMeshValues(MeshData& d, const double* values);

// Number of colour or value tuples the mode needs: triangles or points.
vtkIdType ColorTupleCount(const MeshData& d);
