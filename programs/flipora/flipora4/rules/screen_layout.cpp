/*
 * Turns a press at pixel (px, py) into the hints button, a grid square written to x and y, or
 * nothing; x and y change only for a square.
 */
#include "screen_layout.h"

namespace flipora4 {

PressKind ClassifyPress(int px, int py, int& x, int& y) {
    if (px >= 500 && px <= 600 && py >= 400 && py <= 450) return PressKind::HintsButton;
    if (px > 50 && px < 450 && py > 50 && py < 450) {
        x = px / SquarePixels;
        y = py / SquarePixels;
        return PressKind::Square;
    }
    return PressKind::Nothing;
}

}  // namespace flipora4
