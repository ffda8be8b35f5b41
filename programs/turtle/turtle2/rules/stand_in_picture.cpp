#include "stand_in_picture.h"

#include <cstdlib>

std::vector<TurtleColour> StandInPicture() {
    std::vector<TurtleColour> pixels(kStandInSize * kStandInSize, kPenWhite);
    // A plus sign, 5 pixels thick and 25 long, centred on the turtle (pixel 32, 32).
    const int middle = kStandInSize / 2;
    for (int row = 0; row < kStandInSize; ++row)
        for (int column = 0; column < kStandInSize; ++column) {
            const int dx = std::abs(column - middle), dy = std::abs(row - middle);
            if ((dx <= 2 && dy <= 12) || (dy <= 2 && dx <= 12)) pixels[row * kStandInSize + column] = kPenBlack;
        }
    return pixels;
}
