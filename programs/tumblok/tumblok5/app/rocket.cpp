#include "rocket.h"

#include <Vantor.h>

namespace {

const char* const RocketFile = "fusee2.gif";
const int RocketX = 108;
const int StartY = 729;
const int FrameMs = 3;

}  // namespace

void LaunchRocket() {
    FillRect(0, 0, 297, 678, Black);
    Color* pixels = nullptr;
    int w = 0, h = 0;
    if (!LoadColorImage(RocketFile, pixels, w, h) || !pixels || w <= 0 || h <= 0) {
        delete[] pixels;
        return;
    }
    OffscreenBitmap rocket(w, h);
    rocket.PutColorImage(0, 0, pixels, w, h);
    delete[] pixels;
    // Frames are not erased: the picture's black bottom row wipes its trail.
    for (int y = StartY; y >= 1 - h; --y) {
        PutOffscreenBitmap(RocketX, y, rocket);
        SleepMs(FrameMs);
    }
}
