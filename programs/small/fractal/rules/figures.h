// The three recursive figures, given as the segments they draw, in drawing
// order. Each segment goes to a sink; the program draws it, the tests count it.
#pragma once
#include <functional>

#include "point2.h"

// A segment as drawn: end points truncated toward zero, and its pen width.
struct Segment {
    int x1, y1, x2, y2;
    int width;
};

using SegmentSink = std::function<void(const Segment&)>;

// The segment from p to q as the window gets it.
Segment MakeSegment(const Point2& p, const Point2& q, int width);

// Sierpinski triangle: the triangle drawn with pen width = depth, then the
// three corner triangles at depth - 1. Nothing at depth 0 or below.
void Sierpinski(const Point2& p0, const Point2& p1, const Point2& p2, int depth, const SegmentSink& draw);

// Koch curve from p to q: only the pieces at depth 1 (or below) are drawn, 1 wide.
void KochCurve(const Point2& p, const Point2& q, int depth, const SegmentSink& draw);

// Branching figure: the first third of p..q as a trunk with pen width = depth,
// then two branches turned by +20 and -20 degrees; at depth 1 (or below) the
// whole segment, 1 wide.
void BranchFigure(const Point2& p, const Point2& q, int depth, const SegmentSink& draw);
