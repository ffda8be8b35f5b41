/*
 * Names the board square under a press given in window pixels.
 */
#include "screen_layout.h"

#include "board.h"

namespace flipora3 {

bool SquareAtPixel(int px, int py, int& x, int& y) {
    // Division truncates toward zero, so px = -1 would otherwise give column 0.
    if (px < 0 || py < 0) return false;
    x = px / SquarePixels;
    y = py / SquarePixels;
    return IsOnBoard(x, y);
}

}  // namespace flipora3
