// Vantor: drawing in the active page of the current window.
//
// Coordinates are pixels, (0, 0) at the top left, x to the right, y downwards.
// penWidth is the thickness of outlines. With xorMode, drawing a shape a second
// time gives back what was there before (White changes nothing, Black inverts).
#pragma once
#include <string>
#include "types.h"

void DrawLine(int x1, int y1, int x2, int y2, const Color& col, int penWidth = 1, bool xorMode = false);
void DrawRect(int x, int y, int w, int h, const Color& col, int penWidth = 1, bool xorMode = false);
void FillRect(int x, int y, int w, int h, const Color& col, bool xorMode = false);
// Ellipses fit in the box of top left (x, y), w wide and h high.
void DrawEllipse(int x, int y, int w, int h, const Color& col, int penWidth = 1, bool xorMode = false);
void FillEllipse(int x, int y, int w, int h, const Color& col, bool xorMode = false);
void DrawPoint(int x, int y, const Color& col, bool xorMode = false);

// Closed polygons through n points; a pixel is inside when a ray from it
// crosses the outline an odd number of times.
void DrawPoly(const int xs[], const int ys[], int n, const Color& col, int penWidth = 1, bool xorMode = false);
void DrawPoly(const IntPoint2 pts[], int n, const Color& col, int penWidth = 1, bool xorMode = false);
void FillPoly(const int xs[], const int ys[], int n, const Color& col, bool xorMode = false);
void FillPoly(const IntPoint2 pts[], int n, const Color& col, bool xorMode = false);

// Writes text with its top left corner at (x, y). Text has no xor mode: with
// xorMode the text is drawn plainly, after the line
// "Vantor warning: xorMode not implemented in DrawString".
void DrawString(int x, int y, const char* s, const Color& col, bool xorMode = false);
inline void DrawString(int x, int y, const std::string& s, const Color& col, bool xorMode = false) {
    DrawString(x, y, s.c_str(), col, xorMode);
}

// Puts a w by h picture at (x, y). The pixel of column c and row l is at index
// w * l + c of each array.
void PutColorImage(int x, int y, const unsigned char r[], const unsigned char g[], const unsigned char b[],
                   int w, int h, bool xorMode = false);
void PutColorImage(int x, int y, const Color rgb[], int w, int h, bool xorMode = false);
void PutGreyImage(int x, int y, const unsigned char g[], int w, int h, bool xorMode = false);

// Paints the whole page white (a 3D page: removes its meshes).
void ClearWindow();

namespace vantor_internal {
// The ellipse calls with their box in 64 bits, for the circles below: a
// circle's box, from x - r, 2 r + 1 pixels on a side, can pass the int range.
void DrawEllipseBox(long long x, long long y, long long w, long long h, const Color& col, int penWidth,
                    bool xorMode);
void FillEllipseBox(long long x, long long y, long long w, long long h, const Color& col, bool xorMode);
}  // namespace vantor_internal

// Circles of radius r centred on (x, y): the ellipses in the box from
// (x - r, y - r), 2 r + 1 pixels on a side.
inline void DrawCircle(int x, int y, int r, const Color& col, int penWidth = 1, bool xorMode = false) {
    vantor_internal::DrawEllipseBox(1LL * x - r, 1LL * y - r, 2LL * r + 1, 2LL * r + 1, col, penWidth, xorMode);
}
inline void FillCircle(int x, int y, int r, const Color& col, bool xorMode = false) {
    vantor_internal::FillEllipseBox(1LL * x - r, 1LL * y - r, 2LL * r + 1, 2LL * r + 1, col, xorMode);
}

// Between NoRefreshBegin and NoRefreshEnd nothing appears on the screen; at the
// last NoRefreshEnd everything drawn appears at once (smooth animations).
// The pairs can be nested.
void NoRefreshBegin();
void NoRefreshEnd();
// Adds delta to a counter of its own and returns it; 0 sets it back to 0. A
// delta that would take it below 0 leaves it as it is and prints
// "Cannot NoRefreshPop : Empty Stack"; one that would take it past the largest
// int (2147483647) leaves it too and prints "Cannot NoRefreshPush : Full Stack"
// (lines without "Vantor Error: ").
int AdjustNoRefreshDepth(int delta);
inline void NoRefreshPush() { NoRefreshBegin(); }
inline void NoRefreshPop() {
    AdjustNoRefreshDepth(0);
    NoRefreshEnd();
}
