#include "turtle.h"

#include <cmath>

int PictureIndex(int heading) {
    int i = (heading % 360) / 10;  // C++ keeps the sign of the heading and truncates
    if (i < 0) i += kHeadingPictureCount;
    return i;
}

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
    screen.PutPicture(index, static_cast<int>(atX - widths[index] / 2.0),
                      static_cast<int>(atY - heights[index] / 2.0));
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

void Turtle::Forward(double d) {
    if (shown) Erase();
    double x0 = x, y0 = y;
    double theta = heading * 3.141592653589793 / 180;
    x += std::cos(theta) * d;
    y += std::sin(theta) * d;
    // The position stays in doubles and is truncated only for drawing, so small
    // steps accumulate without drift.
    if (penDown)
        screen.DrawLine(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x), static_cast<int>(y), colour,
                        penWidth);
    if (visible) Draw();
}

void Turtle::Back(double d) { Forward(-d); }

void Turtle::ClearScreen() {
    screen.Clear();
    shown = false;
    if (visible) Draw();
}
