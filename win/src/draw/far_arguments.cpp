/*
 * Brings drawing arguments of any size within ±kFar without changing what shows. Spans are clamped
 * at both ends. Segments are clipped to the square. A polygon entirely inside the square is
 * returned as given; otherwise four Sutherland-Hodgman passes in doubles cut it edge by edge, and
 * Round brings each vertex back to an int.
 */
#include "draw/far_arguments.h"
#include "draw/raster.h"

#include <algorithm>
#include <cmath>

namespace {

struct Point {
    double x, y;
};

// Clamping before lround keeps the result within ±kFar, so the later cast to int cannot overflow.
long Round(double v) { return std::lround(std::clamp(v, double(-kFar), double(kFar))); }

// One Sutherland-Hodgman pass: keeps the part of the closed polygon on the
// inner side of one edge of the square.
template <typename Inside, typename Cross>
std::vector<Point> KeepSide(const std::vector<Point>& in, Inside inside, Cross cross) {
    std::vector<Point> out;
    for (size_t k = 0; k < in.size(); ++k) {
        const Point& a = in[k];
        // The last vertex pairs with the first, so the closing edge is clipped too.
        const Point& b = in[(k + 1) % in.size()];
        bool ai = inside(a), bi = inside(b);
        if (ai) out.push_back(a);
        // An edge that crosses the boundary adds its crossing point; its ends differ on the tested
        // coordinate, so the division in cross never divides by zero.
        if (ai != bi) out.push_back(cross(a, b));
    }
    return out;
}

}  // namespace

int FarCoordinate(int v) { return std::clamp(v, -kFar, kFar); }

void FarSpan(int& start, int& length) {
    long a = start, b = long(start) + long(length);
    a = std::clamp<long>(a, -kFar, kFar);
    b = std::clamp<long>(b, -kFar, kFar);
    // A negative length keeps its sign (and stays empty) once cut.
    if (length < 0) b = std::min(b, a - 1);
    start = int(a);
    length = int(b - a);
}

bool FarSegment(int& x1, int& y1, int& x2, int& y2) {
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!ClipSegment(ax, ay, bx, by, -kFar, -kFar, kFar, kFar)) return false;
    x1 = int(Round(ax)), y1 = int(Round(ay)), x2 = int(Round(bx)), y2 = int(Round(by));
    return true;
}

std::vector<IntPoint2> FarPolygon(const std::vector<IntPoint2>& pts) {
    bool inside = std::all_of(pts.begin(), pts.end(), [](const IntPoint2& p) {
        return p.x >= -kFar && p.x <= kFar && p.y >= -kFar && p.y <= kFar;
    });
    if (inside) return pts;
    std::vector<Point> poly;
    for (const IntPoint2& p : pts) poly.push_back({double(p.x), double(p.y)});
    const double lo = -kFar, hi = kFar;
    auto atX = [](double edge) {
        return [edge](const Point& a, const Point& b) { return Point{edge, a.y + (edge - a.x) * (b.y - a.y) / (b.x - a.x)}; };
    };
    auto atY = [](double edge) {
        return [edge](const Point& a, const Point& b) { return Point{a.x + (edge - a.y) * (b.x - a.x) / (b.y - a.y), edge}; };
    };
    // Each pass keeps only the inner side of one square edge, and its output feeds the next pass.
    poly = KeepSide(poly, [&](const Point& p) { return p.x >= lo; }, atX(lo));
    poly = KeepSide(poly, [&](const Point& p) { return p.x <= hi; }, atX(hi));
    poly = KeepSide(poly, [&](const Point& p) { return p.y >= lo; }, atY(lo));
    poly = KeepSide(poly, [&](const Point& p) { return p.y <= hi; }, atY(hi));
    std::vector<IntPoint2> out;
    for (const Point& p : poly) out.emplace_back(int(Round(p.x)), int(Round(p.y)));
    return out;
}
