// The shape builders put VTK's unit shapes where the program asks, at the size it
// asks, and refuse shapes too fine for memory; transforms need their points.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "view3d/mesh_data.h"

namespace {

// Reads the points straight from the VTK poly data behind the handle, through MeshAccess::Priv, so
// each test checks the geometry that was built rather than the arguments it passed; they come in
// VTK's order and the vector is empty when the mesh has no points.
std::vector<Vector3> PointsOf(const Mesh& m) {
    vtkPolyData* pd = MeshAccess::Priv(m)->data->polyData;
    std::vector<Vector3> out;
    for (vtkIdType i = 0; i < pd->GetNumberOfPoints(); i++) {
        double p[3];
        pd->GetPoint(i, p);
        out.emplace_back(p[0], p[1], p[2]);
    }
    return out;
}

// Distance of p from the line through base along unit axis u, and where along it p lies.
void AxisCoordinates(const Vector3& p, const Vector3& base, const Vector3& u, double& along, double& across) {
    // along is the projection on u and is a true distance only when u is unit length; across is
    // what is left after the along part is removed. For example p=(1,4,5), base (1,1,1) and
    // u=(0,0.6,0.8) give v=(0,3,4), along 5 and across 0.
    Vector3 v = p - base;
    along = Dot(v, u);
    across = (v - along * u).Norm();
}

}  // namespace

TEST(Shapes, SphereHasItsRadiusAroundItsCentre) {
    Mesh m;
    m.MakeSphere(Vector3(1, -2, 3), 2, 8);
    std::vector<Vector3> pts = PointsOf(m);
    ASSERT_FALSE(pts.empty());
    for (const Vector3& p : pts) EXPECT_NEAR((p - Vector3(1, -2, 3)).Norm(), 2, 1e-6);
    EXPECT_GT(MeshAccess::Priv(m)->data->polyData->GetNumberOfPolys(), 0);
}

TEST(Shapes, ArrowRunsFromOriginToOriginPlusDirection) {
    Vector3 origin(1, 1, 1), direction(0, 3, 4);  // length 5
    // The norm of (0,3,4) is 5, so u=(0,0.6,0.8) and the tip should lie 5 along from the origin.
    Vector3 u = direction * (1 / direction.Norm());
    Mesh m;
    m.MakeArrow(origin, direction, 0.1, 12);
    // lo and hi start far out of range so the first point sets both.
    double lo = 1e9, hi = -1e9, widest = 0;
    for (const Vector3& p : PointsOf(m)) {
        double along, across;
        AxisCoordinates(p, origin, u, along, across);
        lo = std::min(lo, along);
        hi = std::max(hi, along);
        widest = std::max(widest, across);
    }
    EXPECT_NEAR(lo, 0, 1e-6);
    EXPECT_NEAR(hi, 5, 1e-6);
    EXPECT_NEAR(widest, 0.2, 1e-6);  // the tip is twice the shaft radius
}

TEST(Shapes, CylinderAndConeStandOnTheirBaseAlongTheirAxis) {
    Vector3 base(0, 0, 1), axis(2, 0, 0);
    for (int cone = 0; cone < 2; cone++) {
        Mesh m;
        if (cone)
            m.MakeCone(base, axis, 0.5, 16);
        else
            m.MakeCylinder(base, axis, 0.5, 16);
        double lo = 1e9, hi = -1e9;
        bool apex = false;
        for (const Vector3& p : PointsOf(m)) {
            double along, across;
            // The axis (2,0,0) has the unit direction (1,0,0), so along runs from 0 at the base to
            // 2 at the far end.
            AxisCoordinates(p, base, Vector3(1, 0, 0), along, across);
            lo = std::min(lo, along);
            hi = std::max(hi, along);
            // For the cone, a point at along 2 is the apex and must lie on the axis; the test
            // later needs at least one such point.
            if (cone && std::fabs(along - 2) < 1e-6) {
                apex = true;
                EXPECT_NEAR(across, 0, 1e-6);
            }
            // Every cylinder point, but only the cone's base ring, lies within the radius 0.5.
            if (!cone || std::fabs(along) < 1e-6) {
                EXPECT_LE(across, 0.5 + 1e-6);
            }
        }
        EXPECT_NEAR(lo, 0, 1e-6) << "cone " << cone;
        EXPECT_NEAR(hi, 2, 1e-6) << "cone " << cone;
        if (cone) {
            EXPECT_TRUE(apex);
        }
    }
}

TEST(Shapes, CubeAndPlaneSpanTheirHalfEdges) {
    Vector3 c(1, 2, 3), e1(2, 0, 0), e2(1, 1, 0), e3(0, 0, 0.5);  // a skewed box
    Mesh cube;
    cube.MakeCube(c, e1, e2, e3);
    std::vector<Vector3> pts = PointsOf(cube);
    ASSERT_FALSE(pts.empty());
    for (const Vector3& p : pts) {
        bool corner = false;
        for (int s = 0; s < 8; s++) {
            // The bits of s choose the sign of each half edge. For example s=5 (binary 101) gives
            // c+e1-e2+e3 = (2,1,3.5).
            Vector3 q = c + (s & 1 ? 1.0 : -1.0) * e1 + (s & 2 ? 1.0 : -1.0) * e2 + (s & 4 ? 1.0 : -1.0) * e3;
            if ((p - q).Norm() < 1e-6) corner = true;
        }
        EXPECT_TRUE(corner) << p.x << " " << p.y << " " << p.z;
    }
    Mesh plane;
    plane.MakePlane(c, e1, e2);
    pts = PointsOf(plane);
    ASSERT_EQ(pts.size(), 4u);
    for (const Vector3& p : pts) {
        Vector3 v = p - c;
        EXPECT_NEAR(v.z, 0, 1e-9);
        // A plane corner is c±e1±e2; neither edge has a z part, so v.z is 0, and v.y comes from e2
        // alone as ±1.
        EXPECT_NEAR(std::fabs(v.y), 1, 1e-9);  // only e2 has a y part
    }
}

TEST(Shapes, BuildingOnACopyLeavesTheOtherCopysMesh) {
    Mesh a;
    a.MakeSphere(Vector3(0, 0, 0), 1, 8);
    // The copy shares one MeshData with a, so the count is 2 until b builds something of its own.
    Mesh b = a;
    MeshData* shared = MeshAccess::Priv(a)->data;
    EXPECT_EQ(shared->refCount, 2);
    // Building on b leaves the shared data to a alone, dropping the count to 1, and gives b new
    // data whose colour is White.
    b.MakeCube(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1));
    EXPECT_EQ(shared->refCount, 1);
    EXPECT_NE(MeshAccess::Priv(b)->data, shared);
    EXPECT_EQ(MeshAccess::Priv(b)->color, White);
}

// Resolutions whose shape would not fit in memory are refused before anything
// is built: the handle keeps the mesh it held. The finest accepted resolution
// of each builder still builds.
TEST(Shapes, ResolutionsBeyondTheTriangleBudgetAreRefusedAndLeaveTheHandle) {
    struct Case {
        const char* builder;
        int finest;
        void (*make)(Mesh&, int);
    } cases[] = {
        {"MakeSphere", 1024, [](Mesh& m, int r) { m.MakeSphere(Vector3(0, 0, 0), 1, r); }},
        {"MakeCylinder", 524288, [](Mesh& m, int r) { m.MakeCylinder(Vector3(0, 0, 0), Vector3(1, 0, 0), 1, r); }},
        {"MakeCone", 1048576, [](Mesh& m, int r) { m.MakeCone(Vector3(0, 0, 0), Vector3(1, 0, 0), 1, r); }},
        {"MakeArrow", 349525, [](Mesh& m, int r) { m.MakeArrow(Vector3(0, 0, 0), Vector3(1, 0, 0), 0.1, r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        Mesh m;
        m.MakeCube(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1));
        // The copy holds a second reference, so a count of 2 after each refusal shows the handle
        // neither released nor replaced the cube.
        Mesh copy = m;
        MeshData* cube = MeshAccess::Priv(m)->data;
        for (int r : {100000, c.finest + 1, INT_MAX}) {
            // 100000 is skipped for every builder whose finest is above it (cylinder, cone,
            // arrow), since such a resolution must build rather than be refused.
            if (r <= c.finest) continue;
            testing::internal::CaptureStderr();
            c.make(m, r);
            // The refusal names the builder, the resolution asked for and the finest one allowed,
            // on a single line.
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "Vantor Error: " + std::string(c.builder) + ": resolution " + std::to_string(r) +
                          " is too large (at most " + std::to_string(c.finest) + ")\n");
            EXPECT_EQ(MeshAccess::Priv(m)->data, cube);
            EXPECT_EQ(cube->refCount, 2);
        }
        testing::internal::CaptureStderr();
        // The finest resolution builds silently and replaces the cube, so the cube keeps only the
        // copy's reference.
        c.make(m, c.finest);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NE(MeshAccess::Priv(m)->data, cube);
        EXPECT_GT(MeshAccess::Priv(m)->data->polyData->GetNumberOfPolys(), 0);
        EXPECT_EQ(cube->refCount, 1);
    }
}

// A transform given no points says so and changes nothing, instead of reading
// through a null pointer; a transform of no pairs needs no arrays.
TEST(Shapes, TransformWithoutPointsIsRefused) {
    Mesh m;
    m.MakeCube(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1));
    Vector3 pts[3] = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    struct Case {
        const Vector3* from;
        const Vector3* to;
        int n;
    } cases[] = {{nullptr, nullptr, 2}, {pts, nullptr, 3}, {nullptr, pts, 1}, {nullptr, nullptr, 4}};
    for (const Case& c : cases)
        for (bool affine : {false, true}) {
            SCOPED_TRACE(std::to_string(c.n) + (affine ? " affine" : " rigid"));
            testing::internal::CaptureStderr();
            m.Transform(c.from, c.to, c.n, affine, true);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vantor Error: no points given to Transform\n");
        }
    testing::internal::CaptureStderr();
    // With no pairs, null arrays and the default arguments print nothing.
    m.Transform(nullptr, nullptr, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
