/*
 * Converts window pixels into board squares, disc corners and start-menu choices, using the
 * 64-pixel square and the kMenuZones table.
 */
#include "screen_layout.h"

#include "game_object.h"

namespace flipora2 {

const MenuZone kMenuZones[6] = {
    {44, 121, 242, 274, MenuComputerAgainstComputer},
    {44, 137, 280, 319, MenuTwoPeople},
    {44, 297, 326, 370, MenuComputerLevel2},
    {44, 343, 377, 420, MenuComputerLevel4},
    {44, 277, 427, 473, MenuComputerLevel5},
    {472, 554, 427, 473, MenuQuit},
};

bool SquareAtPixel(int x, int y, int& row, int& col) {
    if (x < 0 || y < 0) return false;
    // Integer division maps pixels 0..63 to square 1. So x = 511 gives column 8, while x = 540
    // gives 9, which IsOnBoard refuses.
    col = x / SquarePixels + 1;
    row = y / SquarePixels + 1;
    return IsOnBoard(row, col);
}

int DiscLeft(int col) { return SquarePixels * col - 62; }
int DiscTop(int row) { return SquarePixels * row - 62; }

MenuChoice MenuChoiceAt(int x, int y) {
    for (const MenuZone& z : kMenuZones) {
        if (x >= z.left && x <= z.right && y >= z.top && y <= z.bottom) return z.choice;
    }
    return MenuNothing;
}

}  // namespace flipora2
