/*
 * Carries out the turtle's moves through the abstract TurtleCanvas. Forward walks one pixel per
 * step, draws from the new point back to the old one when the pen is down, then blinks the xor
 * picture at the point it left. SetPosition blinks at the new point, and ShowFinal puts the
 * picture once to leave it shown.
 */
#include "turtle.h"

#include <cmath>

namespace {
const double kPi = 3.141592653589793;
}

bool PenColour(int n, TurtleColour& colour) {
    static const TurtleColour table[8] = {kPenBlack,   kPenRed,  kPenGreen, kPenYellow,
                                          kPenBlue,    kPenMagenta, kPenCyan, kPenWhite};
    const int remainder = n % 8;  // keeps the sign of n
    // -8 gives remainder 0, black; -3 gives -3, so colour is left as it was.
    if (remainder < 0) return false;
    colour = table[remainder];
    return true;
}

bool InsideWindow(double x, double y) {
    // Written so that NaN compares outside.
    return x >= 0.0 && x <= kWindowWidth && y >= 0.0 && y <= kWindowHeight;
}

Turtle::Turtle(TurtleCanvas& canvas)
    : canvas(canvas), x(kWindowWidth / 2), y(kWindowHeight / 2), heading(90.0), colour(kPenBlue), penDown(true) {}

bool Turtle::Forward(int steps) {
    for (int i = 0; i < steps; ++i) {
        // The check comes before the step, so a line may end one step outside.
        if (!InsideWindow(x, y)) return false;
        // Heading 90 gives cos 0 and sin 1: x stays and y drops by one, a step up since y grows
        // downwards.
        const double radians = heading * kPi / 180.0;
        const double newX = x + std::cos(radians);
        const double newY = y - std::sin(radians);
        if (!std::isfinite(newX) || !std::isfinite(newY)) return false;  // a heading grown past any number
        const double oldX = x, oldY = y;
        x = newX;
        y = newY;
        if (penDown)
            canvas.DrawLine(static_cast<int>(x), static_cast<int>(y), static_cast<int>(oldX), static_cast<int>(oldY),
                            colour);
        ShowTurtle(oldX, oldY);
    }
    return true;
}

void Turtle::SetPosition(double newX, double newY) {
    x = newX;
    y = newY;
    ShowTurtle(x, y);
}

void Turtle::SetColour(int n) { PenColour(n, colour); }

void Turtle::PutPictureAt(double px, double py) {
    // A turtle at (350, 350) puts the corner at (318, 318).
    canvas.PutPicture(static_cast<int>(px - kPictureHalf), static_cast<int>(py - kPictureHalf));
}

void Turtle::ShowTurtle(double px, double py) {
    PutPictureAt(px, py);
    canvas.Pause(kBlinkMs);
    PutPictureAt(px, py);
}

void Turtle::ShowFinal() { PutPictureAt(x, y); }
