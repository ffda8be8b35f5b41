// Making mesh handles (user thread).
#pragma once
#include "view3d/mesh_data.h"

// A handle to a new mesh made from arrays; the caller has checked the normals.
MeshHandle* NewArrayMeshHandle(const double* points, int nPoints, const int* triangles, int nTriangles,
                               ColorMode colorMode, NormalsMode normalsMode, const double* normals);

// "Vantor warning: " line for triangles left out because they name missing points.
void ReportSkippedTriangles(int skipped);

// True when the arrays a mesh is made from are given: a null array for a
// positive count gets a "Vantor Error: no points given to <call>" (or
// triangles) line instead, and the call must then change nothing.
bool CheckMeshArrays(const void* points, int nPoints, const int* triangles, int nTriangles, const char* call);
