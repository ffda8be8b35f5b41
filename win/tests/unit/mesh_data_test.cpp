// Mesh data: the colour layouts of each mode, what copies share and what they
// keep for themselves, and changes of geometry.
#include <gtest/gtest.h>

#include <vtkCellData.h>
#include <vtkPointData.h>

#include "view3d/mesh_data.h"

namespace {

// Two triangles on four points.
const double kPoints[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
const int kTriangles[] = {0, 1, 2, 0, 2, 3};

MeshData& Data(const Mesh& m) { return *MeshAccess::Priv(m)->data; }

}  // namespace

TEST(MeshData, EachColourModeHasItsStartingData) {
    struct Case {
        ColorMode mode;
        bool cells;
        vtkIdType tuples;
    };
    const Case cases[] = {{TriangleColor, true, 2}, {PointColor, false, 4}, {TriangleRainbow, true, 2},
                          {PointRainbow, false, 4}};
    for (const Case& c : cases) {
        Mesh m(kPoints, 4, kTriangles, 2, c.mode, NoNormals);
        MeshData& d = Data(m);
        vtkPolyData* pd = d.polyData;
        EXPECT_EQ(pd->GetNumberOfPoints(), 4);
        EXPECT_EQ(pd->GetNumberOfPolys(), 2);
        vtkDataArray* scalars = c.cells ? pd->GetCellData()->GetScalars() : pd->GetPointData()->GetScalars();
        ASSERT_NE(scalars, nullptr) << c.mode;
        EXPECT_EQ(scalars->GetNumberOfTuples(), c.tuples) << c.mode;
        double expected = (c.mode == TriangleColor || c.mode == PointColor) ? 255 : 0;
        for (vtkIdType i = 0; i < c.tuples; i++) EXPECT_EQ(scalars->GetComponent(i, 0), expected);
    }
    Mesh plain(kPoints, 4, kTriangles, 2, ConstantColor, NoNormals);
    EXPECT_EQ(MeshAccess::Priv(plain)->color, White);
    EXPECT_EQ(Data(plain).polyData->GetPointData()->GetScalars(), nullptr);
}

TEST(MeshData, CopiesShareTheMeshButKeepTheirOwnSettings) {
    Mesh a(kPoints, 4, kTriangles, 2, TriangleRainbow, NoNormals);
    a.SetRange(-1.0, 1.0);
    Clipping clip;
    clip.clip = true;
    MeshAccess::Priv(a)->clipping = clip;
    {
        Mesh b(a);
        EXPECT_EQ(&Data(a), &Data(b));
        EXPECT_EQ(Data(a).refCount, 2);
        EXPECT_EQ(MeshAccess::Priv(b)->rangeMin, -1);  // copied...
        EXPECT_FALSE(MeshAccess::Priv(b)->clipping.clip);  // ...but clipping starts afresh
        b.SetRange(0.0, 5.0);
        EXPECT_EQ(MeshAccess::Priv(a)->rangeMax, 1);  // each keeps its own afterwards
        const double values[] = {3, 4};
        b.SetValues(values);
        EXPECT_EQ(Data(a).values->GetValue(1), 4.0f);  // the data is shared
    }
    EXPECT_EQ(Data(a).refCount, 1);

    Mesh c;
    c = a;
    EXPECT_EQ(Data(a).refCount, 2);
    c = c;  // assigning a handle to itself keeps the mesh
    EXPECT_EQ(Data(a).refCount, 2);
    c = Mesh();
    EXPECT_EQ(Data(a).refCount, 1);
    EXPECT_EQ(MeshAccess::Priv(c), nullptr);
}

TEST(MeshData, NewGeometryRestartsColoursAndValuesButKeepsTheRange) {
    const double points[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 2, 0, 0};
    const int triangles[] = {0, 1, 2, 0, 2, 3, 1, 4, 2};
    Mesh colored(kPoints, 4, kTriangles, 2, TriangleColor, NoNormals);
    const Color colors[] = {Red, Blue};
    colored.SetColors(colors);
    EXPECT_EQ(Data(colored).colors->GetValue(0), 255);
    EXPECT_EQ(Data(colored).colors->GetValue(1), 0);
    colored.SetGeometry(points, 5, triangles, 3);
    ASSERT_EQ(Data(colored).colors->GetNumberOfTuples(), 3);
    for (vtkIdType i = 0; i < 9; i++) EXPECT_EQ(Data(colored).colors->GetValue(i), 255);

    Mesh rainbow(kPoints, 4, kTriangles, 2, PointRainbow, NoNormals);
    rainbow.SetRange(2.0, 7.0);
    const float values[] = {1, 2, 3, 4};
    rainbow.SetValues(values);
    rainbow.SetGeometry(points, 5, triangles, 3);
    ASSERT_EQ(Data(rainbow).values->GetNumberOfTuples(), 5);
    for (vtkIdType i = 0; i < 5; i++) EXPECT_EQ(Data(rainbow).values->GetValue(i), 0.0f);
    EXPECT_EQ(MeshAccess::Priv(rainbow)->rangeMin, 2);
    EXPECT_EQ(MeshAccess::Priv(rainbow)->rangeMax, 7);
}

TEST(MeshData, SetPointsMovesPointsAndKeepsTheirCount) {
    Mesh m(kPoints, 4, kTriangles, 2, ConstantColor, NoNormals);
    const float moved[] = {0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
    m.SetPoints(moved);
    double p[3];
    Data(m).polyData->GetPoint(2, p);
    EXPECT_EQ(p[2], 1);
    EXPECT_EQ(Data(m).polyData->GetNumberOfPoints(), 4);
}

TEST(MeshData, GivenNormalsAreRequired) {
    const double normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    Mesh m(kPoints, 4, kTriangles, 2, ConstantColor, GivenNormals, normals);
    ASSERT_NE(Data(m).polyData->GetPointData()->GetNormals(), nullptr);
    EXPECT_EQ(Data(m).polyData->GetPointData()->GetNormals()->GetComponent(3, 2), 1);

    testing::internal::CaptureStderr();
    const double moved[] = {5, 5, 5, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    m.SetPoints(moved, nullptr);
    m.SetGeometry(moved, 4, kTriangles, 2, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vantor Error: no normals\nVantor Error: no normals\n");
    double p[3];
    Data(m).polyData->GetPoint(0, p);
    EXPECT_EQ(p[0], 0);  // nothing changed

    EXPECT_EXIT(Mesh(kPoints, 4, kTriangles, 2, ConstantColor, GivenNormals, static_cast<const double*>(nullptr)),
                testing::ExitedWithCode(1), "Vantor Fatal: no normals");
}

TEST(MeshData, TrianglesNamingMissingPointsAreLeftOut) {
    const int triangles[] = {0, 1, 2, 0, 2, 4, -1, 0, 1, 0, 2, 3};
    testing::internal::CaptureStderr();
    Mesh m(kPoints, 4, triangles, 4, TriangleColor, NoNormals);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Vantor warning: 2 triangle(s)"), std::string::npos) << err;
    EXPECT_EQ(Data(m).polyData->GetNumberOfPolys(), 2);
    EXPECT_EQ(Data(m).colors->GetNumberOfTuples(), 2);
}
