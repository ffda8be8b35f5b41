// Where things are in flipora5's window, and what a press there names.
#pragma once

namespace flipora5 {

const int WindowWidth = 630;
const int WindowHeight = 500;
const int BoardLeft = 50, BoardTop = 50, SquarePixels = 50, BoardPixels = 400;

// Square (row, col) covers x = 50 + 50 col .. 99 + 50 col and y = 50 + 50 row .. 99 + 50 row.
inline int DiscBoxX(int col) { return 50 * col + 55; }
inline int DiscBoxY(int row) { return 50 * row + 55; }
const int DiscSize = 41;
inline int DotBoxX(int col) { return 50 * col + 70; }
inline int DotBoxY(int row) { return 50 * row + 70; }
const int DotSize = 11;

// The square under a press. False off the board, the grid's last lines
// (x = 450, y = 450) included.
bool SquareAtPixel(int x, int y, int& row, int& col);

struct TextPlace {
    int x, y;
};
const TextPlace PlayerLabelPlace = {500, 100};
const TextPlace WhiteLabelPlace = {480, 200};
const TextPlace BlackLabelPlace = {480, 250};
const TextPlace WhiteCountPlace = {530, 200};
const TextPlace BlackCountPlace = {530, 250};
const TextPlace PassPlace = {460, 175};
const TextPlace ResultPlace = {460, 350};
const int CountBoxX = 530, CountBoxY = 200, CountBoxW = 20, CountBoxH = 65;
const int IndicatorX = 507, IndicatorY = 122, IndicatorSize = 27;

}  // namespace flipora5
