// Fitting a transform to pairs of corresponding points.
#include "view3d/landmarks.h"

#include <vtkLandmarkTransform.h>
#include <vtkNew.h>
#include <vtkPoints.h>

// Negative n gives an empty set; n of 2 or 3 gets extra points appended, and any other n is
// returned unchanged.
std::vector<Vector3> CompleteLandmarks(const Vector3* points, int n) {
    std::vector<Vector3> p(points, points + (n > 0 ? n : 0));
    if (n != 2 && n != 3) return p;
    // The extra points are built around d, the segment from the first point to the second.
    Vector3 d = p[1] - p[0];
    Vector3 f;
    if (n == 2) {
        double c[3] = {d.x, d.y, d.z};
        int k = 2;
        while (k > 0 && c[k] == 0) k--;  // the last non-zero component
        // e is made perpendicular to d. k is the last non-zero component, the other two are set to
        // 1, and e[k] cancels their sum in the dot product. For d = (1,2,0): k = 1, e = (1, -0.5,
        // 1), and 1 - 1 + 0 = 0. A zero d gives e = (0,1,1).
        double e[3];
        e[(k + 1) % 3] = 1;
        e[(k + 2) % 3] = 1;
        e[k] = c[k] != 0 ? -(c[(k + 1) % 3] + c[(k + 2) % 3]) / c[k] : 0;
        f = Vector3(e[0], e[1], e[2]);
        f = f * (1 / f.Norm());
        p.push_back(p[0] + f);
    } else {
        f = p[2] - p[0];
    }
    // g is the unit normal to d and f, placed at the first point: the plane normal for three
    // points, across both vectors for two.
    Vector3 g = Cross(d, f);
    g = g * (1 / g.Norm());
    p.push_back(p[0] + g);
    return p;
}

vtkSmartPointer<vtkMatrix4x4> FitLandmarks(const Vector3* from, const Vector3* to, int n, bool affine) {
    // Both sets go through the same completion, so the added points pair up in the fit.
    std::vector<Vector3> a = CompleteLandmarks(from, n), b = CompleteLandmarks(to, n);
    vtkNew<vtkPoints> source, target;
    for (const Vector3& v : a) source->InsertNextPoint(v.x, v.y, v.z);
    for (const Vector3& v : b) target->InsertNextPoint(v.x, v.y, v.z);
    vtkNew<vtkLandmarkTransform> fit;
    fit->SetSourceLandmarks(source);
    fit->SetTargetLandmarks(target);
    if (affine)
        fit->SetModeToAffine();
    else
        fit->SetModeToRigidBody();
    fit->Update();
    auto m = vtkSmartPointer<vtkMatrix4x4>::New();
    // The matrix is copied out so it stays valid after the vtkNew transform is released at scope
    // end.
    m->DeepCopy(fit->GetMatrix());
    return m;
}

void ApplyFit(vtkMatrix4x4* userMatrix, vtkMatrix4x4* fit, bool compose) {
    if (compose) {
        vtkNew<vtkMatrix4x4> product;
        // The product is fit times current, so a point is moved by the existing user matrix first
        // and then by the fit.
        vtkMatrix4x4::Multiply4x4(fit, userMatrix, product);
        userMatrix->DeepCopy(product);
    } else {
        userMatrix->DeepCopy(fit);
    }
    // Bumps the matrix's modification time after either branch.
    userMatrix->Modified();
}
