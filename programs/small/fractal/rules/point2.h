// A point (or a vector) of the plane in window pixels, y downwards.
#pragma once

struct Point2 {
    double x = 0, y = 0;
    Point2() = default;
    Point2(double px, double py) : x(px), y(py) {}

    Point2 operator+(const Point2& o) const { return {x + o.x, y + o.y}; }
    Point2 operator-(const Point2& o) const { return {x - o.x, y - o.y}; }
    Point2 operator/(double k) const { return {x / k, y / k}; }

    // Turned by an angle in degrees; a positive angle turns counter-clockwise
    // on the screen (y points down).
    Point2 Rotated(double degrees) const;
};

inline Point2 operator*(double k, const Point2& p) { return {k * p.x, k * p.y}; }
