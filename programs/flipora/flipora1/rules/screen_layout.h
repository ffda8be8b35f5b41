// Where things are in flipora1's window, and what a press there names.
#pragma once

namespace flipora1 {

const int WindowWidth = 730;
const int WindowHeight = 480;
const int SquarePixels = 60;
const int BoardPixels = 480;

const int DiscRadius = 27;
const int HintRadius = 13;

// The turn indicator: a disc beside the board.
const int IndicatorX = 540, IndicatorY = 135, IndicatorRadius = 18;

struct TextPlace {
    int x, y;
};
const TextPlace PlayerLabelPlace = {520, 100};
const TextPlace WhiteLabelPlace = {520, 200};
const TextPlace BlackLabelPlace = {520, 250};
const TextPlace WhiteCountPlace = {590, 200};
const TextPlace BlackCountPlace = {590, 250};
// Pass messages and the result share one place.
const TextPlace MessagePlace = {520, 350};
// The line they are written on runs from MessagePlace to the window's right
// edge, this high: it is wiped before the result, so that no pass message
// shows through it.
const int MessageLineHeight = 20;
// The box wiped before the counts are written anew.
const int CountBoxX = 590, CountBoxY = 200, CountBoxW = 20, CountBoxH = 65;

// Centre of a square in pixels.
inline int SquareCentre(int k) { return SquarePixels * k + SquarePixels / 2; }

// The square under a press at (px, py). False when the press lies off the
// board: the text panel on the right names columns 8 to 12, and a press
// clamped to the window's bottom edge (y = 480) names row 8.
bool SquareAtPixel(int px, int py, int& x, int& y);

}  // namespace flipora1
