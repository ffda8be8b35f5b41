// Vantor 3D: meshes shown in 3D pages, their colours and transforms, the camera.
//
//     OpenWindow(400, 400, "Cube", Window3D);       // the mouse turns the view
//     Mesh cube;
//     cube.MakeCube(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1));
//     cube.SetColor(Red);
//     ShowMesh(cube);
//
// In a Window3D page the left button turns the view, the middle one moves it,
// the right one zooms; the keys A and Z zoom, R resets the view, W shows the
// wires and S the surfaces. A Window3DManual page leaves its mouse and keys to
// your program (GetEvent, GetKey) and follows SetCamera instead.
#pragma once
#include <vector>

#include "types.h"

// A point or a direction in space.
struct Vector3 {
    double x, y, z;
    Vector3() {}  // components left unset, like a plain double
    Vector3(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
    double Norm() const;
};
Vector3 operator+(const Vector3& a, const Vector3& b);
Vector3 operator-(const Vector3& a, const Vector3& b);
Vector3 operator*(double s, const Vector3& v);
Vector3 operator*(const Vector3& v, double s);
double Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);

// How a mesh is coloured.
//   ConstantColor:   one colour (SetColor), White at first.
//   TriangleColor:   one colour per triangle (SetColors), white at first.
//   PointColor:      one colour per point, blended across the triangles.
//   TriangleRainbow: one value per triangle (SetValues) shown as a rainbow over SetRange.
//   PointRainbow:    one value per point.
enum ColorMode { ConstantColor = 0, TriangleColor = 1, PointColor = 2, TriangleRainbow = 3, PointRainbow = 4 };

// How a mesh is lit.
//   NoNormals:       flat facets.
//   ComputedNormals: smooth shading computed from the triangles (edges sharper than 60 degrees stay sharp).
//   GivenNormals:    one normal per point given with the points.
enum NormalsMode { NoNormals = 0, ComputedNormals = 1, GivenNormals = 2 };

// Cutting a mesh by planes when it is shown: what lies on the side a normal
// points to is kept. The cut-away part can be shown too, see-through.
struct Clipping {
    bool clip = false;                  // cut at all
    bool showClipped = false;           // also show the cut-away part
    std::vector<Vector3> planePoints;   // plane i passes through planePoints[i]...
    std::vector<Vector3> planeNormals;  // ...with normal planeNormals[i]
    double clippedOpacity = 0.5;        // of the cut-away part
    Color clippedColor = White;         // of the cut-away part (constant colour meshes)
};

struct MeshHandle;

// A triangle mesh. Copies of a Mesh share the same mesh: changing the points or
// colours through one copy changes what every copy shows. When the last copy
// goes away the mesh disappears from every window.
class Mesh {
public:
    // An empty handle; give it a shape with one of the Make calls or assign a mesh to it.
    Mesh();
    // nPoints points (x, y, z each), nTriangles triangles (three point indices each).
    // normals (x, y, z per point) is needed with GivenNormals and ignored otherwise:
    // GivenNormals with null normals ends the program ("Vantor Fatal: no normals",
    // exit code 1). A mode that is none of its enum's, or a null points or
    // triangles array for a count above 0, is refused with an error line: the
    // handle stays empty, as Mesh() leaves it. A triangle that names a point
    // that does not exist (an index below 0, or nPoints or more) is left out,
    // and the mesh is built from the others with the line "Vantor warning: N
    // triangle(s) name a point that does not exist and are left out".
    Mesh(const double* points, int nPoints, const int* triangles, int nTriangles,
         ColorMode colorMode = ConstantColor, NormalsMode normalsMode = ComputedNormals,
         const double* normals = nullptr);
    Mesh(const float* points, int nPoints, const int* triangles, int nTriangles,
         ColorMode colorMode = ConstantColor, NormalsMode normalsMode = ComputedNormals,
         const float* normals = nullptr);
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    // The setters refuse a null array with an error line and change nothing.
    void SetColor(Color c);                 // ConstantColor meshes
    void SetOpacity(double opac);           // 0 (invisible) to 1 (opaque)
    void SetColors(const Color* colors);    // TriangleColor / PointColor: one per triangle / point
    void SetValues(const double* values);   // rainbow modes: one per triangle / point
    void SetValues(const float* values);
    void SetRange(double min, double max);  // rainbow modes: values shown from red (min) to blue (max)
    void SetRange(float min, float max);
    // New positions for the same number of points (normals needed with GivenNormals).
    void SetPoints(const double* points, const double* normals = nullptr);
    void SetPoints(const float* points, const float* normals = nullptr);
    // New points and triangles; per-triangle or per-point colours and values start again.
    // Triangles that name a point that does not exist are left out, with the
    // warning line the constructor gives.
    void SetGeometry(const double* points, int nPoints, const int* triangles, int nTriangles,
                     const double* normals = nullptr);
    void SetGeometry(const float* points, int nPoints, const int* triangles, int nTriangles,
                     const float* normals = nullptr);

    // Moves the shown mesh so that the n points from[i] go to to[i] as well as
    // possible: by turning and moving it (rigid) or by any linear map (affine).
    // With compose the move comes after the one already there. The points of
    // the mesh do not change: only where it is shown. currentWindowOnly limits it
    // to the current page, where the mesh must then be shown: if it is not,
    // nothing moves and a line without the "Vantor Error: " start is printed,
    // "Le Mesh doit être affiché pour subir une transformation rigide" (with
    // affine: "... transformation affine"). from and to must hold n points
    // each: null arrays are refused with an error line.
    void Transform(const Vector3* from, const Vector3* to, int n, bool affine = false,
                   bool currentWindowOnly = false, bool compose = false);
    // Puts the shown mesh back where its points say. With currentWindowOnly, a
    // mesh not shown in the current page stays as it is and the line is the
    // rigid one of Transform.
    void ResetTransform(bool currentWindowOnly = false);

    // Shapes: each replaces what this handle held by a new white mesh. A
    // resolution whose shape would have more than 2097152 triangles (a sphere
    // finer than 1024) is refused with an error line; the handle keeps what it held.
    // An arrow from origin to origin + direction, shaft radius radius.
    void MakeArrow(const Vector3& origin, const Vector3& direction, double radius, int resolution);
    // The box around centre with half-edges e1, e2, e3.
    void MakeCube(const Vector3& centre, const Vector3& e1, const Vector3& e2, const Vector3& e3);
    void MakeSphere(const Vector3& centre, double radius, int resolution);
    // The parallelogram around centre with half-edges e1, e2.
    void MakePlane(const Vector3& centre, const Vector3& e1, const Vector3& e2);
    // From base to base + axis.
    void MakeCylinder(const Vector3& base, const Vector3& axis, double radius, int resolution);
    // Its apex at base + axis.
    void MakeCone(const Vector3& base, const Vector3& axis, double radius, int resolution);

private:
    MeshHandle* priv;
    friend struct MeshAccess;
};

// Shows m in the current page (a 3D page). Each copy of a mesh shows once per page.
void ShowMesh(const Mesh& m, const Clipping& clip = Clipping());
// Takes m off the current page.
void HideMesh(const Mesh& m);

// Window3DManual pages: the eye at position looking along direction, up pointing
// up; zoom 1 is a 30 degree view, 2 a 15 degree one. Null arrays are refused
// with an error line.
void SetCamera(const Vector3& position, const Vector3& direction, const Vector3& up, double zoom = 1);
void SetCamera(const float position[3], const float direction[3], const float up[3], float zoom = 1);

// How much light every mesh of the current page gets from everywhere, 0 to 1;
// the rest comes from the lamp at the eye.
void SetAmbient(double amb);
