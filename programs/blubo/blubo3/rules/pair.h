// The falling pair: a first blob and a second one beside it. It is not part
// of the board while it falls.
#pragma once
#include <functional>
#include "board.h"

enum Orientation { SecondAbove = 0, SecondBelow = 1, SecondLeft = 2, SecondRight = 3 };

struct Pair {
    int row, col;  // the first blob
    int c1, c2;    // colours of the first and the second blob
    int orientation;
};

struct BlobCell {
    int row, col, colour;
};

// Key codes of the window toolkit.
constexpr int CodeLeft = 316;
constexpr int CodeUp = 317;
constexpr int CodeRight = 318;
constexpr int CodeDown = 319;

using RandomSource = std::function<int()>;

// A new pair in column 3: the first blob in the hidden row 0, the second below it in row 1.
Pair NewPair(const RandomSource& random);

// The first blob, then the second.
void PairCells(const Pair& pair, BlobCell cells[2]);

// Moves or turns the pair for a key when the cells it would take are on the
// board and empty; the up arrow turns the second blob clockwise around the
// first, the down arrow counter-clockwise. Returns whether the pair changed.
bool ApplyKey(const Board& board, Pair& pair, int key);

// One row down. A pair that cannot fall is written into the board and the
// result is true; a lying pair splits first, each blob dropping down its own column.
bool FallStep(Board& board, Pair& pair, BlobCell landedAt[2]);
