/*
 * Maps a press in pixels to a board square of 50 pixels, counting from pixel 50.
 */
#include "screen_layout.h"

namespace flipora5 {

bool SquareAtPixel(int x, int y, int& row, int& col) {
    if (x < BoardLeft || x >= BoardLeft + BoardPixels || y < BoardTop || y >= BoardTop + BoardPixels) return false;
    // Example: y = 149 gives 149 / 50 - 1 = 1, so row 1; the range check above keeps the result
    // between 0 and 7.
    row = y / SquarePixels - 1;
    col = x / SquarePixels - 1;
    return true;
}

}  // namespace flipora5
