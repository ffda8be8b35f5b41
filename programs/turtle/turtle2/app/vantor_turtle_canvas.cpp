/*
 * Maps the turtle's canvas onto Vantor calls: lines are one pixel wide, the picture is put with
 * the bitmap's mask flag set, pauses sleep and clearing clears the window. LoadTurtlePicture
 * copies the picture read from "tortue.png" into an off-screen bitmap, or else builds one from
 * StandInPicture's kStandInSize by kStandInSize colours.
 */
#include "vantor_turtle_canvas.h"

#include <vector>

#include "stand_in_picture.h"

void VantorTurtleCanvas::DrawLine(int x1, int y1, int x2, int y2, TurtleColour colour) {
    ::DrawLine(x1, y1, x2, y2, Color(colour.r, colour.g, colour.b), 1);
}

void VantorTurtleCanvas::PutPicture(int x, int y) { PutOffscreenBitmap(x, y, picture, true); }

void VantorTurtleCanvas::Pause(int ms) { SleepMs(ms); }

void VantorTurtleCanvas::Clear() { ClearWindow(); }

OffscreenBitmap LoadTurtlePicture() {
    Color* pixels = nullptr;
    int width = 0, height = 0;
    if (LoadColorImage("tortue.png", pixels, width, height) && pixels && width > 0 && height > 0) {
        OffscreenBitmap picture(width, height);
        picture.PutColorImage(0, 0, pixels, width, height);
        delete[] pixels;
        return picture;
    }
    // A load can fail or give a zero size after allocating pixels, so they are freed here too;
    // delete[] of a null pointer does nothing.
    delete[] pixels;
    std::vector<Color> standIn;
    for (const TurtleColour& c : StandInPicture()) standIn.emplace_back(c.r, c.g, c.b);
    OffscreenBitmap picture(kStandInSize, kStandInSize);
    picture.PutColorImage(0, 0, standIn.data(), kStandInSize, kStandInSize);
    return picture;
}
