// Making mesh handles (user thread).
#pragma once
#include "view3d/mesh_data.h"

// A handle to a new mesh made from arrays; the caller has checked the normals.
MeshHandle* NewArrayMeshHandle(const double* points, int nPoints, const int* triangles, int nTriangles,
                               ColorMode colorMode, NormalsMode normalsMode, const double* normals);

// "Vantor warning: " line for triangles left out because they name missing points.
void ReportSkippedTriangles(int skipped);
