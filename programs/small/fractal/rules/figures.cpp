/*
 * Generates three recursive figures as segments sent to a sink in drawing order, each call
 * recursing with depth - 1 until its base case. MakeSegment turns the floating points into the
 * integer segment the sink gets. Sierpinski draws at every level, Koch only at its leaves, and the
 * branch figure a trunk per level plus leaves.
 */
#include "figures.h"

Segment MakeSegment(const Point2& p, const Point2& q, int width) {
    // int conversion truncates toward zero.
    return {int(p.x), int(p.y), int(q.x), int(q.y), width};
}

void Sierpinski(const Point2& p0, const Point2& p1, const Point2& p2, int depth, const SegmentSink& draw) {
    if (depth <= 0) return;
    draw(MakeSegment(p0, p1, depth));
    draw(MakeSegment(p1, p2, depth));
    draw(MakeSegment(p2, p0, depth));
    Point2 m01 = (p0 + p1) / 2, m12 = (p1 + p2) / 2, m02 = (p0 + p2) / 2;
    Sierpinski(p0, m02, m01, depth - 1, draw);
    Sierpinski(m01, m12, p1, depth - 1, draw);
    Sierpinski(m02, p2, m12, depth - 1, draw);
}

void KochCurve(const Point2& p, const Point2& q, int depth, const SegmentSink& draw) {
    if (depth <= 1) {
        draw(MakeSegment(p, q, 1));
        return;
    }
    Point2 a = (2 * p + q) / 3, b = (p + 2 * q) / 3;
    // The bump's tip: the middle third turned 60 degrees counter-clockwise on the screen, forming
    // an equilateral triangle with a and b.
    Point2 c = a + (b - a).Rotated(60);
    KochCurve(p, a, depth - 1, draw);
    KochCurve(a, c, depth - 1, draw);
    KochCurve(c, b, depth - 1, draw);
    KochCurve(b, q, depth - 1, draw);
}

void BranchFigure(const Point2& p, const Point2& q, int depth, const SegmentSink& draw) {
    if (depth <= 1) {
        draw(MakeSegment(p, q, 1));
        return;
    }
    Point2 s = (2 * p + q) / 3;
    draw(MakeSegment(p, s, depth));
    Point2 l = s + (q - s).Rotated(20), r = s + (q - s).Rotated(-20);
    BranchFigure(s, l, depth - 1, draw);
    BranchFigure(s, r, depth - 1, draw);
}
