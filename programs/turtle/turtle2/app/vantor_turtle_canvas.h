// The turtle's canvas in a Vantor window: plain lines in the current window,
// and the turtle's picture as an off-screen bitmap put in xor mode.
#pragma once
#include <Vantor.h>

#include "turtle.h"

class VantorTurtleCanvas : public TurtleCanvas {
public:
    explicit VantorTurtleCanvas(const OffscreenBitmap& picture) : picture(picture) {}

    void DrawLine(int x1, int y1, int x2, int y2, TurtleColour colour) override;
    void PutPicture(int x, int y) override;
    void Pause(int ms) override;
    void Clear() override;

private:
    OffscreenBitmap picture;  // shared with the program, which loads it once
};

// Reads "tortue.png" from the working directory. A picture that cannot be read
// (the library says why on the error stream) gives a plain stand-in.
OffscreenBitmap LoadTurtlePicture();
