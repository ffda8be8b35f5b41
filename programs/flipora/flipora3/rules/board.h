// The board of flipora3: 64 ints, square (x, y) at index 8x + y, x the column
// from the left, y the row from the top, both 0..7.
#pragma once
#include <array>

namespace flipora3 {

// Square contents.
const int Empty = 0;
const int WhiteDisc = 1;  // the person
const int BlackDisc = 2;  // the computer

const int BoardSize = 8;

using Board = std::array<int, 64>;

inline int Opponent(int colour) { return colour == WhiteDisc ? BlackDisc : WhiteDisc; }
inline int Index(int x, int y) { return 8 * x + y; }
inline bool IsOnBoard(int x, int y) { return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize; }

// White on (3,3) and (4,4), black on (3,4) and (4,3).
Board StartingBoard();

// The square weights, symmetric: the same read by rows or by columns.
extern const int kWeights[64];

}  // namespace flipora3
