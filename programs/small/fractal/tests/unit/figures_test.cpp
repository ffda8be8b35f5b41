// The three figures as the segments they hand to the window.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "drawings.h"

namespace {

std::vector<Segment> Collect(void (*drawing)(const SegmentSink&)) {
    std::vector<Segment> out;
    drawing([&](const Segment& s) { out.push_back(s); });
    return out;
}

std::map<int, int> CountByWidth(const std::vector<Segment>& segments) {
    std::map<int, int> n;
    for (const Segment& s : segments) n[s.width]++;
    return n;
}

}  // namespace

TEST(Point2, RotationTurnsCounterClockwiseOnTheScreen) {
    Point2 up = Point2(10, 0).Rotated(90);  // y grows downwards: up is -y
    EXPECT_NEAR(up.x, 0, 1e-9);
    EXPECT_NEAR(up.y, -10, 1e-9);
    Point2 p = Point2(3, 4).Rotated(-20).Rotated(20);
    EXPECT_NEAR(p.x, 3, 1e-9);
    EXPECT_NEAR(p.y, 4, 1e-9);
}

TEST(Segment, EndPointsAreTruncatedTowardZero) {
    Segment s = MakeSegment({-0.5, 2.9}, {3.99, -1.2}, 4);
    EXPECT_EQ(s.x1, 0);
    EXPECT_EQ(s.y1, 2);
    EXPECT_EQ(s.x2, 3);
    EXPECT_EQ(s.y2, -1);
    EXPECT_EQ(s.width, 4);
}

TEST(Sierpinski, TrianglesThreefoldPerDepthWithThePenWidthOfTheirDepth) {
    std::vector<Segment> segments = Collect(SierpinskiDrawing);
    ASSERT_EQ(segments.size(), 3u * 364);
    std::map<int, int> n = CountByWidth(segments);
    int triangles = 1;
    for (int width = 6; width >= 1; --width, triangles *= 3) EXPECT_EQ(n[width], 3 * triangles) << width;
    // The outer triangle comes first, 6 pixels wide, on the given corners.
    EXPECT_EQ(segments[0].x1, 51);
    EXPECT_EQ(segments[0].y1, 460);
    EXPECT_EQ(segments[0].x2, 460);
    EXPECT_EQ(segments[2].x1, 256);
    EXPECT_EQ(segments[2].y1, 51);
}

TEST(BranchFigure, TrunksHalveInWidthAndEndInThirtyTwoBranches) {
    std::vector<Segment> segments = Collect(BranchDrawing);
    std::map<int, int> n = CountByWidth(segments);
    EXPECT_EQ(n, (std::map<int, int>{{6, 1}, {5, 2}, {4, 4}, {3, 8}, {2, 16}, {1, 32}}));
    for (const Segment& s : segments) {
        EXPECT_GE(s.x1, 51);
        EXPECT_GE(s.x2, 51);
    }
    // The trunk is the first third of (51, 256)..(460, 256).
    EXPECT_EQ(segments[0].x1, 51);
    EXPECT_EQ(segments[0].x2, 187);
    EXPECT_EQ(segments[0].y2, 256);
}

TEST(Snowflake, ThreeSidesOf1024ThinSegmentsWithBumpsOutside) {
    std::vector<Segment> segments = Collect(SnowflakeDrawing);
    ASSERT_EQ(segments.size(), 3u * 1024);
    EXPECT_EQ(CountByWidth(segments), (std::map<int, int>{{1, 3072}}));
    // A connected closed curve (ends meet within the truncation).
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& a = segments[i];
        const Segment& b = segments[(i + 1) % segments.size()];
        EXPECT_LE(std::abs(a.x2 - b.x1), 1);
        EXPECT_LE(std::abs(a.y2 - b.y1), 1);
    }
    // No end point lies inside the triangle by more than a pixel, and some lie well outside.
    const double corners[3][2] = {{51, 358}, {256, 51}, {460, 358}};
    int outside = 0;
    for (const Segment& s : segments) {
        double inner = 1e9;  // distance inside the triangle (negative: outside)
        for (int k = 0; k < 3; ++k) {
            const double* a = corners[k];
            const double* b = corners[(k + 1) % 3];
            double ex = b[0] - a[0], ey = b[1] - a[1], len = std::hypot(ex, ey);
            // Clockwise on the screen: the inside is on the right of each side.
            double d = ((s.x1 - a[0]) * -ey + (s.y1 - a[1]) * ex) / len;
            inner = std::min(inner, -d);
        }
        EXPECT_LE(inner, 1.5) << s.x1 << "," << s.y1;
        if (inner < -20) outside++;
    }
    EXPECT_GT(outside, 500);
}

TEST(Figures, EveryEndPointIsInsideTheWindow) {
    for (auto drawing : {SierpinskiDrawing, BranchDrawing, SnowflakeDrawing})
        for (const Segment& s : Collect(drawing))
            for (int v : {s.x1, s.y1, s.x2, s.y2}) {
                EXPECT_GE(v, 0);
                EXPECT_LT(v, FractalWindowSize);
            }
}

TEST(Figures, DepthsAtOrBelowTheLastLevelStop) {
    for (int depth : {0, -1, -7}) {
        int n = 0;
        SegmentSink count = [&](const Segment&) { n++; };
        Sierpinski({0, 0}, {10, 0}, {5, 5}, depth, count);
        EXPECT_EQ(n, 0) << depth;
        KochCurve({0, 0}, {9, 0}, depth, count);
        EXPECT_EQ(n, 1) << depth;
        BranchFigure({0, 0}, {9, 0}, depth, count);
        EXPECT_EQ(n, 2) << depth;
    }
}
