// Where things are in flipora2's window, and what a press there names.
#pragma once

namespace flipora2 {

const int WindowWidth = 612;
const int WindowHeight = 514;
const int SquarePixels = 64;

// Turns a press at pixel (x, y) into the square under it. False when the press
// is off the 8 x 8 board (the window is wider and taller than the board, so a
// press there would name row 9 or column 10).
bool SquareAtPixel(int x, int y, int& row, int& col);

// Top-left corner of the disc picture of a square: 2 pixels inside the square.
int DiscLeft(int col);
int DiscTop(int row);

// The start picture's zones.
enum MenuChoice {
    MenuNothing = -1,
    MenuComputerAgainstComputer = 0,
    MenuTwoPeople = 1,
    MenuComputerLevel2 = 2,
    MenuComputerLevel4 = 3,
    MenuComputerLevel5 = 4,
    MenuQuit = 5,
};

struct MenuZone {
    int left, right, top, bottom;  // inclusive pixel ranges
    MenuChoice choice;
};
extern const MenuZone kMenuZones[6];

// The zone under a press, tested in the order of kMenuZones.
MenuChoice MenuChoiceAt(int x, int y);

// Text places on the right of the board.
struct TextPlace {
    int x, y;
};
const TextPlace PlayerLabelPlace = {528, 32};
const TextPlace BlackLabelPlace = {528, 160};
const TextPlace WhiteLabelPlace = {528, 224};
const TextPlace BlackCountPlace = {528, 180};
const TextPlace WhiteCountPlace = {528, 244};
const TextPlace PassFirstLinePlace = {528, 96};
const TextPlace PassSecondLinePlace = {528, 116};
const TextPlace ResultFirstLinePlace = {528, 352};
const TextPlace ResultSecondLinePlace = {528, 372};
const int CountBoxSize = 20;

// The turn indicator's box.
const int TurnIndicatorX = 528, TurnIndicatorY = 48, TurnIndicatorSize = 33;

}  // namespace flipora2
