// Groups of four or more blobs of one colour: counting, removal, chains.
#pragma once
#include "board.h"

// One flag per cell, set on the cells a search has reached.
struct Marks {
    bool at[BoardRows][BoardCols] = {};
};

// The size of the group of the given colour that holds (row, col), marking
// it. Cells off the seen rows (row 0 among them), marked or of another colour
// add nothing; the range is tested before the marks or the cell are read.
int FloodCount(const Board& board, int row, int col, int colour, Marks& marks);

// What the screen shows while groups go; the rules say only when.
class ResolveWatcher {
public:
    virtual ~ResolveWatcher() = default;
    virtual void ScoreChanged(int /*score*/) {}
    virtual void Pause(int /*ms*/) {}
    virtual void CellChanged(int /*row*/, int /*col*/, int /*value*/) {}
    virtual void Finished(const Board&) {}
};

// The blob at (row, col) is gone: the cells above it down to row 1 take the
// value of the cell above them and row 0 of that column is emptied.
void CollapseColumn(Board& board, int row, int col, ResolveWatcher& watcher);

// One scan of the seen rows, top to bottom: every group of four or more goes,
// its size is added to the score and the blobs above come down. Returns
// whether a group went; repeat while it does to play the chains.
bool ResolvePass(Board& board, ResolveWatcher& watcher);
