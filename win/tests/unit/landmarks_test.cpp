// Vectors, the completion of small landmark sets and the fitted transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "view3d/landmarks.h"

namespace {

Vector3 Apply(vtkMatrix4x4* m, const Vector3& p) {
    double in[4] = {p.x, p.y, p.z, 1}, out[4];
    m->MultiplyPoint(in, out);
    return Vector3(out[0], out[1], out[2]);
}

void ExpectNear(const Vector3& a, const Vector3& b, double tol = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(Vector3, OperationsFollowTheUsualRules) {
    Vector3 a(1, 2, 3), b(-4, 5, 0.5);
    ExpectNear(a + b, Vector3(-3, 7, 3.5));
    ExpectNear(a - b, Vector3(5, -3, 2.5));
    ExpectNear(2 * a, Vector3(2, 4, 6));
    ExpectNear(a * -1, Vector3(-1, -2, -3));
    EXPECT_DOUBLE_EQ(Dot(a, b), -4 + 10 + 1.5);
    ExpectNear(Cross(Vector3(1, 0, 0), Vector3(0, 1, 0)), Vector3(0, 0, 1));
    ExpectNear(Cross(a, b), Vector3(2 * 0.5 - 3 * 5, 3 * -4 - 1 * 0.5, 1 * 5 - 2 * -4));
    EXPECT_DOUBLE_EQ(Vector3(3, 4, 12).Norm(), 13);
}

// Two or three points are completed by unit vectors perpendicular to what is
// there, whatever direction the first segment has (the last non-zero
// component of the segment picks the construction).
TEST(Landmarks, SmallSetsAreCompletedByPerpendicularUnitVectors) {
    const Vector3 segments[] = {Vector3(1, 0, 0), Vector3(0, 2, 0),  Vector3(0, 0, -3),
                                Vector3(1, 1, 0), Vector3(0.5, 0, 2), Vector3(-1, 2, 3)};
    for (const Vector3& d : segments) {
        Vector3 p0(1, -2, 0.5);
        Vector3 two[2] = {p0, p0 + d};
        std::vector<Vector3> c = CompleteLandmarks(two, 2);
        ASSERT_EQ(c.size(), 4u);
        Vector3 f = c[2] - p0, g = c[3] - p0;
        EXPECT_NEAR(f.Norm(), 1, 1e-12);
        EXPECT_NEAR(g.Norm(), 1, 1e-12);
        EXPECT_NEAR(Dot(f, d), 0, 1e-12);
        EXPECT_NEAR(Dot(g, d), 0, 1e-12);
        EXPECT_NEAR(Dot(g, f), 0, 1e-12);
    }
    Vector3 three[3] = {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(1, 3, 0)};
    std::vector<Vector3> c = CompleteLandmarks(three, 3);
    ASSERT_EQ(c.size(), 4u);
    ExpectNear(c[2], three[2]);
    ExpectNear(c[3], Vector3(0, 0, 1));
    Vector3 four[4] = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
    EXPECT_EQ(CompleteLandmarks(four, 4).size(), 4u);
}

TEST(Landmarks, AffineFitOfTwoPairsMapsXOntoYWithLengthTwo) {
    Vector3 from[2] = {Vector3(0, 0, 0), Vector3(1, 0, 0)};
    Vector3 to[2] = {Vector3(0, 0, 0), Vector3(0, 2, 0)};
    auto m = FitLandmarks(from, to, 2, true);
    ExpectNear(Apply(m, Vector3(1, 0, 0)), Vector3(0, 2, 0), 1e-9);
    ExpectNear(Apply(m, Vector3(0, 0, 0)), Vector3(0, 0, 0), 1e-9);
    // Directions across the pair keep unit length.
    EXPECT_NEAR(Apply(m, Vector3(0, 1, 0)).Norm(), 1, 1e-9);
    EXPECT_NEAR(Apply(m, Vector3(0, 0, 1)).Norm(), 1, 1e-9);
}

TEST(Landmarks, RigidFitComposedTwiceActsTwice) {
    // A quarter turn about z around (1, 0, 0), then moved up by 1.
    Vector3 from[3] = {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(1, 1, 0)};
    Vector3 to[3] = {Vector3(1, 0, 1), Vector3(1, 1, 1), Vector3(0, 0, 1)};
    auto fit = FitLandmarks(from, to, 3, false);
    auto user = vtkSmartPointer<vtkMatrix4x4>::New();
    ApplyFit(user, fit, true);
    ExpectNear(Apply(user, Vector3(2, 0, 0)), Vector3(1, 1, 1), 1e-9);
    ApplyFit(user, fit, true);
    ExpectNear(Apply(user, Vector3(2, 0, 0)), Vector3(0, 0, 2), 1e-9);
    // Without compose the fit replaces what was there.
    ApplyFit(user, fit, false);
    ExpectNear(Apply(user, Vector3(2, 0, 0)), Vector3(1, 1, 1), 1e-9);
}

TEST(Landmarks, RigidFitNeverScales) {
    Vector3 from[2] = {Vector3(0, 0, 0), Vector3(1, 0, 0)};
    Vector3 to[2] = {Vector3(5, 5, 5), Vector3(5, 5, 8)};  // three times longer
    auto m = FitLandmarks(from, to, 2, false);
    Vector3 a = Apply(m, Vector3(0, 0, 0)), b = Apply(m, Vector3(1, 0, 0));
    EXPECT_NEAR((b - a).Norm(), 1, 1e-9);
    EXPECT_GT((b - a).z, 0.9);  // turned towards the target direction (a least-squares fit)
}

TEST(Landmarks, OnePairIsATranslation) {
    Vector3 from[1] = {Vector3(0, 0, 0)};
    Vector3 to[1] = {Vector3(1, 2, 3)};
    auto m = FitLandmarks(from, to, 1, true);
    ExpectNear(Apply(m, Vector3(1, 1, 1)), Vector3(2, 3, 4), 1e-9);
}
