// The small 3D vector type of the 3D calls.
#include <cmath>

#include "vantor/view3d.h"

// Componentwise sum, difference and scaling, the dot and cross products and the Euclidean length
// of Vector3, each built from the three components into a new value; scaling takes the scalar on
// either side.
double Vector3::Norm() const { return std::sqrt(x * x + y * y + z * z); }
Vector3 operator+(const Vector3& a, const Vector3& b) { return Vector3(a.x + b.x, a.y + b.y, a.z + b.z); }
Vector3 operator-(const Vector3& a, const Vector3& b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }
Vector3 operator*(double s, const Vector3& v) { return Vector3(s * v.x, s * v.y, s * v.z); }
Vector3 operator*(const Vector3& v, double s) { return Vector3(v.x * s, v.y * s, v.z * s); }
double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Cross((1,0,0), (0,1,0)) gives (0,0,1): the z component is 1*1 - 0*0 and the other two are 0.
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
