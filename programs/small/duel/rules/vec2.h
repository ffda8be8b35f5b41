// A vector of the plane, in window pixels (y downwards).
#pragma once
#include <cmath>

// A plain value type; every operator returns a new vector except +=, which updates in place.
struct Vec2 {
    double x = 0, y = 0;
    Vec2() = default;
    Vec2(double px, double py) : x(px), y(py) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double k) const { return {x * k, y * k}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    double Dot(const Vec2& o) const { return x * o.x + y * o.y; }
    double Length() const { return std::sqrt(x * x + y * y); }
};

// Lets a scalar stand on the left, as in Launch's 0.00025 * (click - position).
inline Vec2 operator*(double k, const Vec2& v) { return v * k; }
