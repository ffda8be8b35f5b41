// The falling pair: two blobs side by side or one above the other.
#pragma once
#include <functional>
#include "grid.h"

struct Pair {
    int x1, y1, x2, y2;  // cells of the first and the second blob
    int c1, c2;          // their colours, 1..6
};

// Key codes of the window toolkit.
constexpr int CodeLeft = 316;
constexpr int CodeUp = 317;
constexpr int CodeRight = 318;
constexpr int CodeDown = 319;
constexpr int CodeSpace = 32;

// Gives a random number 0..32767 (the program passes the library's generator).
using RandomSource = std::function<int()>;

// A new pair lying in cells (2, 0) and (3, 0); the first colour is drawn first.
Pair NewPair(const RandomSource& random);

// The same colours moved so that the first blob stands at (col, row) and the second right of it.
Pair PairAt(const Pair& pair, int col, int row);

// Both cells inside the well and empty on the board (the range is tested first).
bool PairCellsFree(const BlobGrid& board, const Pair& pair);

// Both cells of a new pair are empty: the game goes on.
bool PairSpawnFree(const BlobGrid& board, const Pair& pair);

// One row down, or, when a blob stands on the bottom row or on a blob, the pair
// is written into the board and landed is set.
void FallOrLand(Pair& pair, BlobGrid& board, bool& landed);

// Turns the second blob a quarter around the first: counter-clockwise on the
// screen (above -> left -> below -> right) or clockwise.
void TurnCounterClockwise(Pair& pair);
void TurnClockwise(Pair& pair);

// Carries out a key on the pair; a move or turn that leaves a cell off the
// board or on a blob is taken back. The space key falls or lands once.
void TryKey(Pair& pair, BlobGrid& board, bool& landed, int key);
