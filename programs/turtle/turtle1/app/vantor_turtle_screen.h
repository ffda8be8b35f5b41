// The turtle's screen in a Vantor window: heading pictures as off-screen
// bitmaps, lines and pictures drawn in xor mode in the current window.
#pragma once
#include <Vantor.h>

#include "turtle.h"

class VantorTurtleScreen : public TurtleScreen {
public:
    void LoadPicture(int index, const std::string& fileName, int& width, int& height) override;
    void PutPicture(int index, int x, int y) override;
    void DrawLine(int x1, int y1, int x2, int y2, TurtleColour colour, int penWidth) override;
    void Clear() override;
    void WaitClick() override;
    void Pause(int ms) override;

private:
    OffscreenBitmap pictures[kHeadingPictureCount];
};
