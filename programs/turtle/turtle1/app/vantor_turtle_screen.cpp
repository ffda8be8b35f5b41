#include "vantor_turtle_screen.h"

void VantorTurtleScreen::LoadPicture(int index, const std::string& fileName, int& width, int& height) {
    Color* pixels = nullptr;
    width = height = 0;
    // A picture that cannot be read (the loader says why) stays empty: the turtle
    // then moves and draws with nothing shown for that heading.
    if (!LoadColorImage(fileName.c_str(), pixels, width, height) || !pixels) {
        width = height = 0;
        pictures[index] = OffscreenBitmap();
        return;
    }
    pictures[index] = OffscreenBitmap(width, height);
    pictures[index].PutColorImage(0, 0, pixels, width, height);
    delete[] pixels;
}

void VantorTurtleScreen::PutPicture(int index, int x, int y) {
    if (!pictures[index].IsEmpty()) PutOffscreenBitmap(x, y, pictures[index], true);
}

void VantorTurtleScreen::DrawLine(int x1, int y1, int x2, int y2, TurtleColour colour, int penWidth) {
    ::DrawLine(x1, y1, x2, y2, Color(colour.r, colour.g, colour.b), penWidth, true);
}

void VantorTurtleScreen::Clear() { ClearWindow(); }

void VantorTurtleScreen::WaitClick() { Click(); }

void VantorTurtleScreen::Pause(int ms) {
    if (ms > 0) SleepMs(ms);
}
