// Drawing arguments of any size brought into a range where the pixel code's
// sums cannot overflow, keeping what shows in a window unchanged.
//
// Every window and off-screen picture is at most 8192 pixels on a side and a
// pen at most 1000 wide, so anything beyond kFar pixels from the origin is
// never seen: a span is cut at +-kFar, a segment or a polygon is clipped to
// the square of side 2 kFar (the new edges run along that square, far out of
// sight). Shapes that lie within the square pass through unchanged.
#pragma once
#include <vector>

#include "vantor/types.h"

const int kFar = 1 << 24;

// A coordinate brought within +-kFar.
int FarCoordinate(int v);
// The span [start, start + length) cut to +-kFar at both ends (a negative
// length stays negative: nothing is drawn).
void FarSpan(int& start, int& length);
// The segment clipped to the square; false when none of it is inside.
bool FarSegment(int& x1, int& y1, int& x2, int& y2);
// The closed polygon clipped to the square: the same pixels inside it for
// the odd-even fill, and the same visible outline.
std::vector<IntPoint2> FarPolygon(const std::vector<IntPoint2>& pts);
