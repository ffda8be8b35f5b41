#include "drawings.h"

void SierpinskiDrawing(const SegmentSink& draw) {
    Sierpinski({51, 460}, {460, 460}, {256, 51}, FractalDepth, draw);
}

void BranchDrawing(const SegmentSink& draw) { BranchFigure({51, 256}, {460, 256}, FractalDepth, draw); }

void SnowflakeDrawing(const SegmentSink& draw) {
    // The corners go clockwise on the screen, so each curve's bumps, turned
    // counter-clockwise from its direction, point out of the triangle.
    Point2 left(51, 358), top(256, 51), right(460, 358);
    KochCurve(left, top, FractalDepth, draw);
    KochCurve(top, right, FractalDepth, draw);
    KochCurve(right, left, FractalDepth, draw);
}
