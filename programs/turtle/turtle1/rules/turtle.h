// The turtle: a pen that moves on the canvas and shows itself as one of 36
// pictures, chosen by its heading in steps of 10 degrees.
//
// Lines and pictures are both drawn in xor mode, so drawing a picture a second
// time at the same place removes it, and a line drawn twice disappears. The
// turtle does no drawing itself: it tells a TurtleScreen what to draw, which
// keeps these rules free of any window library and testable without a display.
#pragma once
#include <string>

// A pen colour (red, green, blue).
struct TurtleColour {
    unsigned char r, g, b;
    bool operator==(const TurtleColour& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const TurtleColour& o) const { return !(*this == o); }
};

const TurtleColour kTurtleBlue{0, 0, 255};
const TurtleColour kTurtleGreen{0, 255, 0};
const TurtleColour kTurtleWhite{255, 255, 255};
const TurtleColour kTurtleBlack{0, 0, 0};
const TurtleColour kTurtleYellow{255, 255, 0};
const TurtleColour kTurtleRed{255, 0, 0};

// The start position handed to the turtle.
struct TurtlePoint {
    double x, y;
};

const int kHeadingPictureCount = 36;

// What the turtle needs from the window it draws in.
class TurtleScreen {
public:
    virtual ~TurtleScreen() = default;
    // Reads picture `index` from the file; gives its size (0 x 0 when it cannot be read).
    virtual void LoadPicture(int index, const std::string& fileName, int& width, int& height) = 0;
    // Puts picture `index` with its top left corner at (x, y), in xor mode.
    virtual void PutPicture(int index, int x, int y) = 0;
    // Draws a line in xor mode.
    virtual void DrawLine(int x1, int y1, int x2, int y2, TurtleColour colour, int penWidth) = 0;
    // Paints the whole canvas white.
    virtual void Clear() = 0;
    // Waits for a mouse button pressed in the window.
    virtual void WaitClick() = 0;
    // Pauses for ms milliseconds, so that the drawing can be watched as it grows.
    virtual void Pause(int ms) = 0;
};

// Index (0..35) of the picture shown for a heading in degrees: 0..9 give 0,
// 10..19 give 1, -1..-9 give 0, -10..-19 give 35.
int PictureIndex(int heading);

// Farther than this from the origin the turtle cannot go: no canvas is near.
const double kFarthest = 1e15;

// True when the position is one the turtle may stand on.
bool ReachablePosition(double x, double y);

// heading + turn; a sum that would leave the int range is brought back by
// whole turns of 360 degrees, so that it points the same way.
int AddToHeading(int heading, long long turn);

// File name of picture `index`: "tortue3d00.bmp", "tortue3d10.bmp", ... "tortue3d350.bmp".
std::string HeadingPictureName(int index);

class Turtle {
public:
    // Loads the 36 heading pictures from the working directory; draws nothing yet.
    Turtle(TurtleScreen& screen, TurtlePoint position, int heading, bool penDown, int penWidth, bool visible,
           TurtleColour colour);

    void Draw();
    void Erase();
    // A move that would take the turtle past kFarthest (or give no finite
    // position) is not made: false.
    bool Forward(double d);
    bool Back(double d);
    void TurnRight(int a) { heading = AddToHeading(heading, a); }
    void TurnLeft(int a) { heading = AddToHeading(heading, -static_cast<long long>(a)); }
    void SetHeading(int a) { heading = a; }
    int Heading() const { return heading; }
    // Moves without drawing; the picture stays where it was until the next move.
    void SetPosition(double newX, double newY) {
        x = newX;
        y = newY;
    }
    void Show() { visible = true; }
    void Hide() { visible = false; }
    void PenUp() { penDown = false; }
    void PenDown() { penDown = true; }
    void SetColour(TurtleColour c) { colour = c; }
    void ClearScreen();

    double X() const { return x; }
    double Y() const { return y; }
    bool IsPenDown() const { return penDown; }
    bool IsVisible() const { return visible; }
    bool IsShown() const { return shown; }
    TurtleColour Colour() const { return colour; }
    TurtleScreen& Screen() { return screen; }

private:
    void PutPictureAt(int index, double atX, double atY);

    TurtleScreen& screen;
    double x, y;
    int heading;  // never reduced to a range: 0 along +x, clockwise on the screen
    bool penDown;
    int penWidth;
    bool visible;
    TurtleColour colour;
    int widths[kHeadingPictureCount];
    int heights[kHeadingPictureCount];
    int shownIndex;
    double shownX, shownY;
    bool shown;
};
