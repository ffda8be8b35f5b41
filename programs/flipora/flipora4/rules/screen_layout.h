// Where things are in flipora4's window, and what a press there names.
#pragma once

namespace flipora4 {

const int WindowWidth = 750;
const int WindowHeight = 500;
const int SquarePixels = 50;

// Square (x, y), 1..8, covers 50x .. 50x + 49 and 50y .. 50y + 49.
inline int DiscBox(int k) { return 50 * k + 5; }
const int DiscSize = 41;
inline int DotBox(int k) { return 50 * k + 20; }
const int DotSize = 11;
const int IndicatorX = 580, IndicatorY = 205, IndicatorSize = 41;

enum class PressKind { Nothing, HintsButton, Square };

// What a press names: the hints button (500..600, 400..450, edges included),
// a square strictly inside the grid (its outer lines at 50 and 450 name
// none), or nothing.
PressKind ClassifyPress(int px, int py, int& x, int& y);

}  // namespace flipora4
