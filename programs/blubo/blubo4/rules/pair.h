// The falling pair and what the keys do to it.
#pragma once
#include <functional>
#include "grid.h"

struct Pair {
    int x1, x2, y1, y2;  // columns and rows of the first and the second blob
    int c1, c2;          // their values, 1..4
};

using RandomSource = std::function<int()>;

// Two colours, the first drawn first, for a pair upright in column 3 (rows 0 and 1).
Pair NewPair(const RandomSource& random);

// The same colours upright at the top of column 3, where every pair enters.
Pair AtEntry(const Pair& pair);

void WritePair(Grid& grid, const Pair& pair);
void ClearPair(Grid& grid, const Pair& pair);

// An upright pair falls while the cell below its lower blob is empty, a lying
// one while the cells below both are; neither falls below row 14.
bool PairCanFall(const Grid& grid, const Pair& pair);

// One row down, in the grid.
void FallOne(Grid& grid, Pair& pair);

// The lowest row below row reached through empty cells only (row itself when the cell below is taken).
int DropDepth(const Grid& grid, int col, int row);

// Both blobs straight down as far as they go, the lower one first.
void FastDrop(Grid& grid, Pair& pair);

// Keys of one fall step, gathered from every key press waiting.
struct KeyFlags {
    bool drop = false, left = false, right = false, turnO = false, turnL = false;
};
void AddKey(KeyFlags& flags, int code);

// Moves and turns. Each is refused when a blob would leave the grid or land
// on a resting blob; returns whether the pair moved (in the grid).
bool MoveSideways(Grid& grid, Pair& pair, int delta);
bool TurnO(Grid& grid, Pair& pair);  // the second blob from (dx, dy) to (-dy, dx) around the first
bool TurnL(Grid& grid, Pair& pair);  // from (dx, dy) to (dy, -dx)
