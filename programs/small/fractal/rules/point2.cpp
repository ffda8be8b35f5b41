/*
 * Turns a vector about the origin; positive degrees go counter-clockwise with y pointing down.
 */
#include "point2.h"

#include <cmath>

Point2 Point2::Rotated(double degrees) const {
    double r = degrees * 0.017453292519943295;  // pi / 180
    double c = std::cos(r), s = std::sin(r);
    return {x * c + y * s, y * c - x * s};
}
