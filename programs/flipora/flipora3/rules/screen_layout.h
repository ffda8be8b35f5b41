// Where things are in flipora3's window, and what a press there names.
#pragma once

namespace flipora3 {

const int WindowWidth = 768;
const int WindowHeight = 512;
const int SquarePixels = 64;

// The square under a press. False off the board: right of it (px >= 512),
// and at the window's clamped bottom edge (py = 512), which would name row 8.
bool SquareAtPixel(int px, int py, int& x, int& y);

struct TextPlace {
    int x, y;
};
const TextPlace WelcomePlace = {70, 256};
const TextPlace HumanLabelPlace = {571, 168};
const TextPlace ComputerLabelPlace = {645, 168};
const TextPlace WhiteCountPlace = {578, 258};
const TextPlace BlackCountPlace = {642, 258};
const TextPlace GameOverPlace = {578, 450};
// The turn squares beside the board, in board squares: (9,3) and (10,3).
const int TurnSquareY = 3, WhiteTurnSquareX = 9, BlackTurnSquareX = 10;
const int WelcomeMilliseconds = 5000;

}  // namespace flipora3
