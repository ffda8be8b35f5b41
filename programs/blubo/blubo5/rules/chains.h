// Groups of four or more blobs of one colour, gravity and chains.
#pragma once
#include "board.h"

// One counter per cell, all 0 at the start of a search.
struct Counters {
    int at[BoardRows][BoardCols] = {};
};

// Spreads from (col, row) to touching blobs of its colour, adding 1 to the
// counters of both cells of every step; a cell whose counter has reached 6
// spreads no more. Every blob connected to the start ends with a counter
// above 0; a blob with no neighbour of its colour keeps 0.
void FloodCount(const Board& board, int col, int row, Counters& counters);

// The number of cells the last search reached.
int CountReached(const Counters& counters);

// Scans from the bottom row up and empties every group of four or more;
// adds one point per removed blob. Returns the number of groups removed.
int RemoveGroups(Board& board, int& score);

// Every blob falls as far as it goes.
void ApplyGravity(Board& board);

// Removal and gravity again and again while groups go; shown after each pass.
class ChainWatcher {
public:
    virtual ~ChainWatcher() = default;
    virtual void PassDone(const Board&) {}
};
void ResolveChains(Board& board, int& score, ChainWatcher& watcher);
