// Groups of exactly four cells, found by a local search around the landed
// pair, and the columns that close over them.
#pragma once
#include "grid.h"

// What the screen shows while cells change; the rules only say when.
class FoursWatcher {
public:
    virtual ~FoursWatcher() = default;
    virtual void CellChanged(int /*col*/, int /*row*/, int /*value*/) {}
    virtual void Pause(int /*ms*/) {}
};

// The neighbours of a cell holding its value, in the order right, left,
// below, above; three at most. Returns how many slots were filled.
int SameNeighbours(const Grid& grid, CellAt cell, CellAt slots[3]);

// Four cells around a start cell, taken as the search finds them (see the
// rules of the game); false when there are none.
bool FindFour(const Grid& grid, CellAt start, CellAt four[4]);

// A blob falls down its column while the cell below is empty.
void SettleColumn(Grid& grid, CellAt blob, FoursWatcher& watcher);

// The blobs above row r of the column move down one row into it.
void CollapseAbove(Grid& grid, int col, int row, FoursWatcher& watcher);

// Looks for a group of four from the cells around a and b (above, left,
// right, below, a before b); the first one found is removed, its columns close
// and points are added. The removed cells, top row first, go into removed.
bool CheckFours(Grid& grid, CellAt a, CellAt b, int points, int& score, CellAt removed[4],
                FoursWatcher& watcher);

// A landing: CheckFours around the pair for 100 points; after a removal,
// around its first two and then its last two cells for 250 each.
void ScoreLanding(Grid& grid, CellAt a, CellAt b, int& score, FoursWatcher& watcher);
