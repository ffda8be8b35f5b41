/*
 * Checks the flipora2 screen geometry against fixed pixel cases: which square a press lands on,
 * where a disc's corner sits, and which menu zone a press picks. Each case table is looped, and
 * the pixel pair is streamed into every failure message so a failing case names itself.
 */
#include <gtest/gtest.h>

#include "screen_layout.h"

namespace flipora2 {
namespace {

// Squares are 64 pixels with a 1-based row and column, and x gives the column: (300,100) gives
// column 300/64+1 = 5 and row 100/64+1 = 2, while an x or y of 512 or below 0 is off the board.
TEST(Flipora2ScreenLayout, PressesNameSquares) {
    struct Case {
        int x, y;
        bool onBoard;
        int row, col;
    };
    const Case cases[] = {
        {0, 0, true, 1, 1},     {63, 63, true, 1, 1},   {64, 0, true, 1, 2},   {0, 64, true, 2, 1},
        {511, 511, true, 8, 8}, {300, 100, true, 2, 5}, {512, 100, false, 0, 0}, {100, 512, false, 0, 0},
        {611, 513, false, 0, 0}, {612, 514, false, 0, 0}, {-1, 10, false, 0, 0},
    };
    for (const Case& c : cases) {
        int row = 0, col = 0;
        EXPECT_EQ(SquareAtPixel(c.x, c.y, row, col), c.onBoard) << c.x << "," << c.y;
        // Only presses on the board have their row and column compared; the off-board cases are
        // checked on the returned flag alone.
        if (c.onBoard) {
            EXPECT_EQ(row, c.row) << c.x << "," << c.y;
            EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        }
    }
}

// A disc's left or top edge is 64 pixels per square before it plus 2: square 8 gives 64*7+2 = 450,
// and square 5 gives 64*4+2 = 258.
TEST(Flipora2ScreenLayout, DiscsSitTwoPixelsInsideTheirSquare) {
    EXPECT_EQ(DiscLeft(1), 2);
    EXPECT_EQ(DiscTop(1), 2);
    EXPECT_EQ(DiscLeft(8), 450);
    EXPECT_EQ(DiscTop(5), 258);
}

// Each zone is tried on its first and last pixel and one pixel beyond, so an edge moved by one
// shows up: x 121 is still the computer-against-computer zone, x 122 is not.
TEST(Flipora2ScreenLayout, MenuZonesWithTheirInclusiveEdges) {
    struct Case {
        int x, y;
        MenuChoice choice;
    };
    const Case cases[] = {
        {44, 242, MenuComputerAgainstComputer}, {121, 274, MenuComputerAgainstComputer},
        {122, 250, MenuNothing},                {43, 250, MenuNothing},
        {80, 241, MenuNothing},                 {80, 277, MenuNothing},
        {44, 280, MenuTwoPeople},               {137, 319, MenuTwoPeople},
        {200, 326, MenuComputerLevel2},         {297, 370, MenuComputerLevel2},
        {298, 340, MenuNothing},                {343, 377, MenuComputerLevel4},
        {44, 420, MenuComputerLevel4},          {277, 473, MenuComputerLevel5},
        {44, 427, MenuComputerLevel5},          {278, 450, MenuNothing},
        {472, 427, MenuQuit},                   {554, 473, MenuQuit},
        {555, 450, MenuNothing},                {500, 474, MenuNothing},
        {0, 0, MenuNothing},                    {400, 300, MenuNothing},
    };
    for (const Case& c : cases) EXPECT_EQ(MenuChoiceAt(c.x, c.y), c.choice) << c.x << "," << c.y;
}

}  // namespace
}  // namespace flipora2
