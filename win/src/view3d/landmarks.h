// Fitting a transform to pairs of corresponding points (landmarks).
//
// Two or three pairs do not fix a transform in space, so such sets are
// completed to four points: with two, a unit vector across the first segment
// and a unit vector across both; with three, the unit normal of their plane.
// Both sets are completed the same way, so the added points correspond.
#pragma once
#include <vector>

#include <vtkMatrix4x4.h>
#include <vtkSmartPointer.h>

#include "vantor/view3d.h"

// The set as the fit uses it: n points, or four when n is 2 or 3.
std::vector<Vector3> CompleteLandmarks(const Vector3* points, int n);

// The matrix of the rigid (turn and move) or affine fit of from onto to.
vtkSmartPointer<vtkMatrix4x4> FitLandmarks(const Vector3* from, const Vector3* to, int n, bool affine);

// The user matrix after a fit: fit x current when composing, the fit alone otherwise.
void ApplyFit(vtkMatrix4x4* userMatrix, vtkMatrix4x4* fit, bool compose);
