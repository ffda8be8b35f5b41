#include "turtle.h"

#include <algorithm>
#include <climits>
#include <cmath>

int PictureIndex(int heading) {
    int i = (heading % 360) / 10;  // C++ keeps the sign of the heading and truncates
    if (i < 0) i += kHeadingPictureCount;
    return i;
}

bool ReachablePosition(double x, double y) { return std::fabs(x) <= kFarthest && std::fabs(y) <= kFarthest; }

int AddToHeading(int heading, long long turn) {
    long long sum = heading + turn;
    if (sum > INT_MAX || sum < INT_MIN) sum %= 360;
    return static_cast<int>(sum);
}

namespace {

// Canvas coordinates far outside any window, still well inside the int range.
const double kDrawingLimit = 1 << 20;

int PixelOf(double v) { return static_cast<int>(std::max(-kDrawingLimit, std::min(kDrawingLimit, v))); }

// Cuts the segment to the square of half-side kDrawingLimit around the origin
// (Liang-Barsky), so that its ends can be drawn as ints; false when nothing of
// it is inside. The part inside keeps its exact direction.
bool ClipToDrawingLimit(double& x0, double& y0, double& x1, double& y1) {
    double t0 = 0, t1 = 1, dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + kDrawingLimit, kDrawingLimit - x0, y0 + kDrawingLimit, kDrawingLimit - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    double ax = x0 + t0 * dx, ay = y0 + t0 * dy, bx = x0 + t1 * dx, by = y0 + t1 * dy;
    if (t0 > 0) { x0 = ax; y0 = ay; }
    if (t1 < 1) { x1 = bx; y1 = by; }
    return true;
}

}  // namespace

std::string HeadingPictureName(int index) {
    return index == 0 ? "tortue3d00.bmp" : "tortue3d" + std::to_string(10 * index) + ".bmp";
}

Turtle::Turtle(TurtleScreen& screen, TurtlePoint position, int heading, bool penDown, int penWidth, bool visible,
               TurtleColour colour)
    : screen(screen), x(position.x), y(position.y), heading(heading), penDown(penDown), penWidth(penWidth),
      visible(visible), colour(colour), shownIndex(0), shownX(position.x), shownY(position.y), shown(false) {
    for (int i = 0; i < kHeadingPictureCount; ++i) {
        widths[i] = heights[i] = 0;
        screen.LoadPicture(i, HeadingPictureName(i), widths[i], heights[i]);
    }
}

// The picture is centred on the position; positions are truncated toward zero.
void Turtle::PutPictureAt(int index, double atX, double atY) {
    screen.PutPicture(index, PixelOf(atX - widths[index] / 2.0), PixelOf(atY - heights[index] / 2.0));
}

void Turtle::Draw() {
    int i = PictureIndex(heading);
    PutPictureAt(i, x, y);
    shownX = x;
    shownY = y;
    shownIndex = i;
    shown = true;
}

void Turtle::Erase() {
    PutPictureAt(shownIndex, shownX, shownY);  // the second xor restores what was under it
    shown = false;
}

bool Turtle::Forward(double d) {
    double theta = heading * 3.141592653589793 / 180;
    double x1 = x + std::cos(theta) * d, y1 = y + std::sin(theta) * d;
    if (!ReachablePosition(x1, y1)) return false;
    if (shown) Erase();
    double x0 = x, y0 = y;
    x = x1;
    y = y1;
    // The position stays in doubles and is truncated only for drawing, so small
    // steps accumulate without drift.
    if (penDown && ClipToDrawingLimit(x0, y0, x1, y1))
        screen.DrawLine(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1), colour,
                        penWidth);
    if (visible) Draw();
    return true;
}

bool Turtle::Back(double d) { return Forward(-d); }

void Turtle::ClearScreen() {
    screen.Clear();
    shown = false;
    if (visible) Draw();
}
