// The falling pair. Its two blobs fall on their own: when one rests it joins
// the board and the other goes on falling.
#pragma once
#include <functional>
#include "board.h"

struct Pair {
    int x1, y1, c1;  // the first blob: column, row, colour
    int x2, y2, c2;  // the second blob
};

// Key codes of the window toolkit.
constexpr int CodeLeft = 316;
constexpr int CodeUp = 317;
constexpr int CodeRight = 318;
constexpr int CodeDown = 319;
constexpr int CodeSpace = 32;

using RandomSource = std::function<int()>;

// A new pair lying in row 0, columns 4 and 5.
Pair NewPair(const RandomSource& random);

// The blob is above the bottom row and the cell below it is empty.
bool BlobCanFall(const Board& board, int col, int row);
bool BothCanFall(const Board& board, const Pair& pair);

// The first blob one row down if it can, then the second (tested after the first moved).
void FallStep(const Board& board, Pair& pair);

// Writes every blob that cannot fall into the board; true once both rest.
bool StoreResting(Board& board, const Pair& pair);

// The arrows move the pair or turn its second blob around the first (up
// counter-clockwise, down clockwise); space takes it one row down. A move or
// turn that would leave the board or meet a blob is refused. Returns whether
// the pair changed. Keys act only while both blobs still fall.
bool ApplyKey(const Board& board, Pair& pair, int key);
