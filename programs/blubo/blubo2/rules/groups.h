// Gravity and the removal of groups of four or more blobs of one colour.
#pragma once
#include "grid.h"

// What the screen shows while a group goes; the rules only say when.
class RemovalWatcher {
public:
    virtual ~RemovalWatcher() = default;
    virtual void GroupFound() {}                           // a group of four or more was found
    virtual void Fallen(const BlobGrid&) {}                // the blobs above it have come down
    virtual void CellChanged(int /*col*/, int /*row*/) {}  // a cell that scored is cleared on the screen
    virtual void Redraw(const BlobGrid&) {}                // the board after the cell changed
};

// Every empty cell takes the nearest blob above it: each column settles at once.
void ApplyGravity(BlobGrid& grid);

// Counts the group of the blob at (col, row) on a working grid, zeroing every
// cell it visits. The count starts at 1 and adds each touching pair of the
// group once, so it reaches 4 exactly for groups of four or more blobs.
int FloodCount(BlobGrid& grid, int col, int row);

// Removes the groups that hold a blob which is new or moved since the turn
// copy, scanning from the bottom row up. Each removal lets the blobs above fall
// and scores 50 for every cell that changed: removed blobs and moved ones.
void RemoveGroups(const BlobGrid& turnCopy, BlobGrid& board, int& score, RemovalWatcher& watcher);
