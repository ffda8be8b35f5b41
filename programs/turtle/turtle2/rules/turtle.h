// The turtle: a pen that walks over the 700 x 700 window one pixel at a time,
// drawing a line behind it when its pen is down, and blinking its picture at
// every step so that the drawing can be watched as it grows.
//
// The turtle does no drawing itself: it tells a TurtleCanvas what to draw,
// which keeps these rules free of any window library and testable without a
// display.
#pragma once

// A pen colour (red, green, blue).
struct TurtleColour {
    unsigned char r, g, b;
    bool operator==(const TurtleColour& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const TurtleColour& o) const { return !(*this == o); }
};

const TurtleColour kPenBlack{0, 0, 0};
const TurtleColour kPenRed{255, 0, 0};
const TurtleColour kPenGreen{0, 255, 0};
const TurtleColour kPenYellow{255, 255, 0};
const TurtleColour kPenBlue{0, 0, 255};
const TurtleColour kPenMagenta{255, 0, 255};
const TurtleColour kPenCyan{0, 255, 255};
const TurtleColour kPenWhite{255, 255, 255};

// The window the turtle walks in.
const double kWindowWidth = 700.0;
const double kWindowHeight = 700.0;

// The picture is put with its top left corner this far up and left of the
// turtle, which centres a 64 x 64 picture on it.
const int kPictureHalf = 32;

// How long the picture stays on the canvas at each step, in milliseconds.
const int kBlinkMs = 5;

// What the turtle needs from the window it draws in.
class TurtleCanvas {
public:
    virtual ~TurtleCanvas() = default;
    // Draws a plain (not xor) line one pixel wide.
    virtual void DrawLine(int x1, int y1, int x2, int y2, TurtleColour colour) = 0;
    // Puts the turtle's picture with its top left corner at (x, y) in xor mode:
    // putting it twice at one place gives back what was there.
    virtual void PutPicture(int x, int y) = 0;
    virtual void Pause(int ms) = 0;
    // Paints the whole canvas white.
    virtual void Clear() = 0;
};

// The colour of "FCC n": n modulo 8, the remainder keeping the sign of n:
// 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
// Returns false for a negative remainder, which leaves the pen as it is.
bool PenColour(int n, TurtleColour& colour);

// Whether a point lies in the window, borders included. A point that is not
// finite lies outside.
bool InsideWindow(double x, double y);

class Turtle {
public:
    // A new turtle stands in the middle of the window, heading up, with a blue pen down.
    explicit Turtle(TurtleCanvas& canvas);

    // Walks `steps` one-pixel steps along the heading (none when steps <= 0).
    // Before each step the turtle must stand in the window, and the step must
    // lead to a finite point: otherwise it stops there and returns false.
    bool Forward(int steps);
    // Heading += degrees (counter-clockwise).
    void Turn(double degrees) { heading += degrees; }
    void SetHeading(double degrees) { heading = degrees; }
    // Jumps to (x, y) without drawing and blinks the picture there.
    void SetPosition(double newX, double newY);
    // "FCC n": see PenColour.
    void SetColour(int n);
    void PenUp() { penDown = false; }
    void PenDown() { penDown = true; }
    void ClearScreen() { canvas.Clear(); }

    // Puts the picture at (px, py), waits a moment and puts it again, which
    // removes it: the drawing is left unchanged.
    void ShowTurtle(double px, double py);
    // Leaves the picture shown where the turtle stands (the end of a drawing).
    void ShowFinal();

    double X() const { return x; }
    double Y() const { return y; }
    double Heading() const { return heading; }
    TurtleColour Colour() const { return colour; }
    bool IsPenDown() const { return penDown; }

private:
    void PutPictureAt(double px, double py);

    TurtleCanvas& canvas;
    double x, y;     // pixels, y downwards
    double heading;  // degrees: 90 is up, counter-clockwise positive
    TurtleColour colour;
    bool penDown;
};
