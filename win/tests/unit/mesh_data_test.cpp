// Mesh data: the colour layouts of each mode, what copies share and what they
// keep for themselves, changes of geometry, and the arguments refused.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include <vtkCellData.h>
#include <vtkPointData.h>

#include "view3d/mesh_data.h"

namespace {

// Two triangles on four points.
const double kPoints[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
// Two triangles sharing the diagonal from point 0 to point 2, so a mesh built from these holds 4
// points and 2 cells: point colour modes hold 4 tuples and triangle modes hold 2.
const int kTriangles[] = {0, 1, 2, 0, 2, 3};

// Reaches the MeshData behind a handle through its private part. It dereferences without a check,
// so call it only on a handle that holds a mesh; an empty handle has a null private part, as later
// tests show.
MeshData& Data(const Mesh& m) { return *MeshAccess::Priv(m)->data; }

}  // namespace

TEST(MeshData, EachColourModeHasItsStartingData) {
    // Says whether a mode keeps its scalars on the cells or on the points, and how many tuples it
    // should start with there.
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
        // The two colour modes start with 255 in the first component of every tuple, and the two
        // rainbow modes start with values of 0. Only component 0 is checked.
        double expected = (c.mode == TriangleColor || c.mode == PointColor) ? 255 : 0;
        for (vtkIdType i = 0; i < c.tuples; i++) EXPECT_EQ(scalars->GetComponent(i, 0), expected);
    }
    // ConstantColor keeps one colour, White, in the private part and attaches no point scalars at
    // all.
    Mesh plain(kPoints, 4, kTriangles, 2, ConstantColor, NoNormals);
    EXPECT_EQ(MeshAccess::Priv(plain)->color, White);
    EXPECT_EQ(Data(plain).polyData->GetPointData()->GetScalars(), nullptr);
}

TEST(MeshData, CopiesShareTheMeshButKeepTheirOwnSettings) {
    Mesh a(kPoints, 4, kTriangles, 2, TriangleRainbow, NoNormals);
    // This range goes to the copy below; afterwards each handle keeps its own.
    a.SetRange(-1.0, 1.0);
    Clipping clip;
    clip.clip = true;
    // Clipping is set through the private part so that the copy can show it is not carried over.
    MeshAccess::Priv(a)->clipping = clip;
    {
        // Copying shares the same MeshData and raises its refCount from 1 to 2.
        Mesh b(a);
        EXPECT_EQ(&Data(a), &Data(b));
        EXPECT_EQ(Data(a).refCount, 2);
        EXPECT_EQ(MeshAccess::Priv(b)->rangeMin, -1);  // copied...
        EXPECT_FALSE(MeshAccess::Priv(b)->clipping.clip);  // ...but clipping starts afresh
        b.SetRange(0.0, 5.0);
        EXPECT_EQ(MeshAccess::Priv(a)->rangeMax, 1);  // each keeps its own afterwards
        const double values[] = {3, 4};
        // Values are written into the shared array, so a reads them back, stored as float: 4.0f at
        // index 1.
        b.SetValues(values);
        EXPECT_EQ(Data(a).values->GetValue(1), 4.0f);  // the data is shared
    }
    // Leaving the scope destroys b, and the count drops back to 1.
    EXPECT_EQ(Data(a).refCount, 1);

    Mesh c;
    c = a;
    EXPECT_EQ(Data(a).refCount, 2);
    // Self-assignment must not release the data before taking it again, so the count stays at 2.
    c = c;  // assigning a handle to itself keeps the mesh
    EXPECT_EQ(Data(a).refCount, 2);
    // Assigning an empty handle releases a's data, which is back to 1 reference, and leaves c with
    // a null private part.
    c = Mesh();
    EXPECT_EQ(Data(a).refCount, 1);
    EXPECT_EQ(MeshAccess::Priv(c), nullptr);
}

TEST(MeshData, NewGeometryRestartsColoursAndValuesButKeepsTheRange) {
    const double points[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 2, 0, 0};
    const int triangles[] = {0, 1, 2, 0, 2, 3, 1, 4, 2};
    Mesh colored(kPoints, 4, kTriangles, 2, TriangleColor, NoNormals);
    const Color colors[] = {Red, Blue};
    // The colours array has 3 components per tuple. Flat index 0 is Red's first component (255)
    // and index 1 its second (0).
    colored.SetColors(colors);
    EXPECT_EQ(Data(colored).colors->GetValue(0), 255);
    EXPECT_EQ(Data(colored).colors->GetValue(1), 0);
    // With 3 triangles, the colours are rebuilt as 3 tuples of 255, which makes 9 flat values. The
    // Red and Blue set above are lost.
    colored.SetGeometry(points, 5, triangles, 3);
    ASSERT_EQ(Data(colored).colors->GetNumberOfTuples(), 3);
    for (vtkIdType i = 0; i < 9; i++) EXPECT_EQ(Data(colored).colors->GetValue(i), 255);

    Mesh rainbow(kPoints, 4, kTriangles, 2, PointRainbow, NoNormals);
    rainbow.SetRange(2.0, 7.0);
    const float values[] = {1, 2, 3, 4};
    rainbow.SetValues(values);
    // The values are rebuilt as 5 zeros, one per new point, while the range 2..7 set before stays.
    rainbow.SetGeometry(points, 5, triangles, 3);
    ASSERT_EQ(Data(rainbow).values->GetNumberOfTuples(), 5);
    for (vtkIdType i = 0; i < 5; i++) EXPECT_EQ(Data(rainbow).values->GetValue(i), 0.0f);
    EXPECT_EQ(MeshAccess::Priv(rainbow)->rangeMin, 2);
    EXPECT_EQ(MeshAccess::Priv(rainbow)->rangeMax, 7);
}

TEST(MeshData, SetPointsMovesPointsAndKeepsTheirCount) {
    Mesh m(kPoints, 4, kTriangles, 2, ConstantColor, NoNormals);
    const float moved[] = {0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
    // The float overload reads 3 values per existing point; here it moves all 4 points to z = 1,
    // so point 2 becomes (1, 1, 1).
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
    // Component 2 of tuple 3 is the z of point 3's given normal.
    EXPECT_EQ(Data(m).polyData->GetPointData()->GetNormals()->GetComponent(3, 2), 1);

    testing::internal::CaptureStderr();
    const double moved[] = {5, 5, 5, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    // In GivenNormals mode both calls need normals. Each null writes one error line and the call
    // is dropped, so point 0 keeps x = 0 instead of 5.
    m.SetPoints(moved, nullptr);
    m.SetGeometry(moved, 4, kTriangles, 2, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vantor Error: no normals\nVantor Error: no normals\n");
    double p[3];
    Data(m).polyData->GetPoint(0, p);
    EXPECT_EQ(p[0], 0);  // nothing changed

    // The constructor treats missing given normals as fatal: the process exits with code 1, so it
    // runs under EXPECT_EXIT in a death-test child.
    EXPECT_EXIT(Mesh(kPoints, 4, kTriangles, 2, ConstantColor, GivenNormals, static_cast<const double*>(nullptr)),
                testing::ExitedWithCode(1), "Vantor Fatal: no normals");
}

TEST(MeshData, TrianglesNamingMissingPointsAreLeftOut) {
    // Of these four, (0,2,4) names point 4, past 0..3, and (-1,0,1) names a negative index. Those
    // 2 are dropped, and the colours are sized to the 2 that are kept.
    const int triangles[] = {0, 1, 2, 0, 2, 4, -1, 0, 1, 0, 2, 3};
    testing::internal::CaptureStderr();
    Mesh m(kPoints, 4, triangles, 4, TriangleColor, NoNormals);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Vantor warning: 2 triangle(s) name a point that does not exist and are left out\n");
    EXPECT_EQ(Data(m).polyData->GetNumberOfPolys(), 2);
    EXPECT_EQ(Data(m).colors->GetNumberOfTuples(), 2);

    // New geometry is held to the same rule, with the same line.
    const int oneBad[] = {0, 1, 2, 1, 2, 3};
    testing::internal::CaptureStderr();
    // With only 3 points, (0,1,2) stays and (1,2,3) names point 3, so 1 triangle is left.
    m.SetGeometry(kPoints, 3, oneBad, 2);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Vantor warning: 1 triangle(s) name a point that does not exist and are left out\n");
    EXPECT_EQ(Data(m).polyData->GetNumberOfPolys(), 1);
}

// A move limited to the current page needs the mesh shown there; without a
// window there is no such page, and each call says so in its own words.
TEST(MeshData, MovesOfTheCurrentPageNeedTheMeshShownThere) {
    const Vector3 from[] = {Vector3(0, 0, 0), Vector3(1, 0, 0)};
    const Vector3 to[] = {Vector3(3, 0, 0), Vector3(4, 0, 0)};
    // The expected lines are matched byte for byte, accented letters included.
    const std::string rigid = "Le Mesh doit être affiché pour subir une transformation rigide\n";
    const std::string affine = "Le Mesh doit être affiché pour subir une transformation affine\n";
    struct Case {
        const char* what;
        std::function<void(Mesh&)> call;
        std::string line;
    };
    // The third case passes one more true than the affine case. A reset prints the rigid line.
    const Case cases[] = {
        {"rigid", [&](Mesh& m) { m.Transform(from, to, 2, false, true); }, rigid},
        {"affine", [&](Mesh& m) { m.Transform(from, to, 2, true, true); }, affine},
        {"composed", [&](Mesh& m) { m.Transform(from, to, 2, true, true, true); }, affine},
        {"reset", [](Mesh& m) { m.ResetTransform(true); }, rigid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Default modes, and the mesh is never shown in any window, so none of these calls has a
        // page to act on.
        Mesh m(kPoints, 4, kTriangles, 2);
        testing::internal::CaptureStderr();
        c.call(m);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    }
}

// A mode outside its enum (a cast from a wrong number) or a missing array makes
// no mesh: one error line, and the handle stays empty, as Mesh() leaves it.
TEST(MeshData, ABadModeOrAMissingArrayMakesNoMesh) {
    // Every refused colour or normals mode ends its line with the list of accepted names.
    const char* const kColorModes = " (ConstantColor, TriangleColor, PointColor, TriangleRainbow or PointRainbow)\n";
    const char* const kNormalsModes = " (NoNormals, ComputedNormals or GivenNormals)\n";
    struct Case {
        int colorMode, normalsMode;  // as the ints a program casts
        bool points, triangles;      // the arrays given or null
        std::string line;
    };
    // A value is printed as the int given, so INT_MIN appears in full. When both modes are bad
    // only the colour mode is named, and the missing-array cases use valid modes.
    const Case cases[] = {
        {77, ComputedNormals, true, true, "Vantor Error: Bad color mode 77" + std::string(kColorModes)},
        {-1, NoNormals, true, true, "Vantor Error: Bad color mode -1" + std::string(kColorModes)},
        {5, NoNormals, true, true, "Vantor Error: Bad color mode 5" + std::string(kColorModes)},
        {INT_MIN, NoNormals, true, true, "Vantor Error: Bad color mode -2147483648" + std::string(kColorModes)},
        {ConstantColor, -4, true, true, "Vantor Error: Bad normals mode -4" + std::string(kNormalsModes)},
        {PointColor, 3, true, true, "Vantor Error: Bad normals mode 3" + std::string(kNormalsModes)},
        {TriangleRainbow, INT_MAX, true, true, "Vantor Error: Bad normals mode 2147483647" + std::string(kNormalsModes)},
        // Both bad: the colour mode is named. A bad colour mode with GivenNormals and
        // no normals is refused as well, not ended as a mesh missing its normals.
        {77, -4, true, true, "Vantor Error: Bad color mode 77" + std::string(kColorModes)},
        {9, GivenNormals, true, true, "Vantor Error: Bad color mode 9" + std::string(kColorModes)},
        {TriangleColor, NoNormals, false, true, "Vantor Error: no points given to Mesh\n"},
        {PointRainbow, ComputedNormals, true, false, "Vantor Error: no triangles given to Mesh\n"},
    };
    for (const Case& c : cases)
        for (bool single : {false, true}) {
            SCOPED_TRACE(c.line + (single ? " (float)" : " (double)"));
            const float floats[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
            const int* triangles = c.triangles ? kTriangles : nullptr;
            testing::internal::CaptureStderr();
            // The ints are cast to the enums so that the constructor receives values outside the
            // named ones.
            Mesh m = single ? Mesh(c.points ? floats : nullptr, 4, triangles, 2, static_cast<ColorMode>(c.colorMode),
                                   static_cast<NormalsMode>(c.normalsMode))
                            : Mesh(c.points ? kPoints : nullptr, 4, triangles, 2,
                                   static_cast<ColorMode>(c.colorMode), static_cast<NormalsMode>(c.normalsMode));
            EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
            // A refused construction leaves the same empty state that Mesh() gives.
            EXPECT_EQ(MeshAccess::Priv(m), nullptr);
        }
    // No arrays for no points and no triangles: an empty mesh, said nothing about.
    testing::internal::CaptureStderr();
    // Null arrays with zero counts are accepted: no line is written, and the handle holds a mesh
    // of 0 points.
    Mesh none(static_cast<const double*>(nullptr), 0, nullptr, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(MeshAccess::Priv(none), nullptr);
    EXPECT_EQ(Data(none).polyData->GetNumberOfPoints(), 0);
}

// A setter given no array says so and changes nothing.
TEST(MeshData, SettersGivenNoArrayChangeNothing) {
    struct Case {
        ColorMode mode;
        std::function<void(Mesh&)> call;
        std::string line;
    };
    // Typed nulls pick the double or the float overload; a bare nullptr could match either one.
    const double* noDoubles = nullptr;
    const float* noFloats = nullptr;
    const Case cases[] = {
        {TriangleColor, [](Mesh& m) { m.SetColors(nullptr); }, "no colors given to SetColors"},
        {PointColor, [](Mesh& m) { m.SetColors(nullptr); }, "no colors given to SetColors"},
        {TriangleRainbow, [&](Mesh& m) { m.SetValues(noDoubles); }, "no values given to SetValues"},
        {PointRainbow, [&](Mesh& m) { m.SetValues(noFloats); }, "no values given to SetValues"},
        {ConstantColor, [&](Mesh& m) { m.SetPoints(noDoubles); }, "no points given to SetPoints"},
        {ConstantColor, [&](Mesh& m) { m.SetPoints(noFloats); }, "no points given to SetPoints"},
        {TriangleColor, [&](Mesh& m) { m.SetGeometry(noDoubles, 3, kTriangles, 1); }, "no points given to SetGeometry"},
        {TriangleColor, [&](Mesh& m) { m.SetGeometry(noFloats, 3, kTriangles, 1); }, "no points given to SetGeometry"},
        {TriangleColor, [](Mesh& m) { m.SetGeometry(kPoints, 3, nullptr, 1); }, "no triangles given to SetGeometry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Mesh m(kPoints, 4, kTriangles, 2, c.mode, NoNormals);
        MeshData& d = Data(m);
        // The colours array when the mode has one, otherwise the values. When neither exists, the
        // check further down is skipped.
        vtkDataArray* scalars = d.colors ? static_cast<vtkDataArray*>(d.colors) : d.values;
        // No mode starts with 7, only 255 or 0, so any reset or overwrite of tuple 1 would show
        // here.
        if (scalars) scalars->SetComponent(1, 0, 7);  // a colour or value that must stay
        testing::internal::CaptureStderr();
        c.call(m);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vantor Error: " + c.line + "\n");
        // The counts stay at 4 points and 2 triangles, and point 2 stays at (1, 1), so nothing was
        // replaced.
        EXPECT_EQ(d.polyData->GetNumberOfPoints(), 4);
        EXPECT_EQ(d.polyData->GetNumberOfPolys(), 2);
        double p[3];
        d.polyData->GetPoint(2, p);
        EXPECT_EQ(p[0], 1);
        EXPECT_EQ(p[1], 1);
        if (scalars) {
            EXPECT_EQ(scalars->GetComponent(1, 0), 7);
        }
    }
}
