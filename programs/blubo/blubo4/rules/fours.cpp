/*
 * Finds and removes groups of four same-valued cells after a landing. CheckFours tries FindFour
 * from the cells around the pair, clears the first group found, sorts it top row first and closes
 * each column over it with CollapseAbove. ScoreLanding chains one such check with two bonus checks
 * around the removed cells. Every grid change is reported to the watcher, whose Pause calls space
 * out what is shown.
 */
#include "fours.h"

int SameNeighbours(const Grid& grid, CellAt cell, CellAt slots[3]) {
    static const int stepCol[4] = {1, -1, 0, 0};  // right, left, below, above
    static const int stepRow[4] = {0, 0, 1, -1};
    int value = grid.Get(cell.col, cell.row);
    int filled = 0;
    for (int k = 0; k < 4 && filled < 3; ++k) {
        int col = cell.col + stepCol[k], row = cell.row + stepRow[k];
        if (Grid::Inside(col, row) && grid.Get(col, row) == value) slots[filled++] = {col, row};
    }
    return filled;
}

// Trace: start (2,12) has 1s above and below; the one below, (2,13), has 1s right and left, so the
// group is (3,13), (1,13), (2,13), (2,11), without the start.
bool FindFour(const Grid& grid, CellAt start, CellAt four[4]) {
    CellAt slots[3];
    int n = SameNeighbours(grid, start, slots);
    if (n == 3) {
        four[0] = slots[0];
        four[1] = slots[1];
        four[2] = slots[2];
        four[3] = start;
        return true;
    }
    if (n < 2) return false;
    CellAt a = slots[0], b = slots[1];
    CellAt more[3];
    if (SameNeighbours(grid, a, more) >= 2 || SameNeighbours(grid, b, more) >= 2) {
        four[0] = more[0];
        four[1] = more[1];
        four[2] = a;
        four[3] = b;
        return true;
    }
    return false;
}

void SettleColumn(Grid& grid, CellAt blob, FoursWatcher& watcher) {
    int value = grid.Get(blob.col, blob.row);
    while (blob.row < GridRows - 1 && grid.Empty(blob.col, blob.row + 1)) {
        grid.Set(blob.col, blob.row, EmptyCell);
        grid.Set(blob.col, blob.row + 1, value);
        watcher.CellChanged(blob.col, blob.row + 1, value);
        watcher.CellChanged(blob.col, blob.row, EmptyCell);
        ++blob.row;
    }
}

void CollapseAbove(Grid& grid, int col, int row, FoursWatcher& watcher) {
    int top = -1;
    for (int r = 0; r < row; ++r) {
        if (!grid.Empty(col, r)) {
            top = r;
            break;
        }
    }
    if (top < 0) return;
    // The whole stretch from top down to row moves, gaps included, so blobs above keep their
    // spacing.
    for (int r = row; r > top; --r) {
        grid.Set(col, r, grid.Get(col, r - 1));
        watcher.CellChanged(col, r, grid.Get(col, r));
    }
    grid.Set(col, top, EmptyCell);
    watcher.CellChanged(col, top, EmptyCell);
}

namespace {

// By row, top first; cells of one row keep their order.
void SortFour(CellAt four[4]) {
    for (int i = 1; i < 4; ++i)
        for (int j = i; j > 0 && four[j - 1].row > four[j].row; --j) {
            CellAt t = four[j];
            four[j] = four[j - 1];
            four[j - 1] = t;
        }
}

}  // namespace

bool CheckFours(Grid& grid, CellAt a, CellAt b, int points, int& score, CellAt removed[4],
                FoursWatcher& watcher) {
    // The pair's cells are started from only where one lies beside the other.
    const CellAt candidates[8] = {{a.col, a.row - 1}, {b.col, b.row - 1}, {a.col - 1, a.row}, {b.col - 1, b.row},
                                  {a.col + 1, a.row}, {b.col + 1, b.row}, {a.col, a.row + 1}, {b.col, b.row + 1}};
    for (const CellAt& start : candidates) {
        if (!Grid::Inside(start.col, start.row) || grid.Empty(start.col, start.row)) continue;
        if (!FindFour(grid, start, removed)) continue;
        score += points;
        // Top row first matters when a column loses several cells: collapsing rows 11..14 below a
        // blob at row 10 moves it to 11, 12, 13, then 14; bottom first would leave it at 12.
        SortFour(removed);
        for (int k = 0; k < 4; ++k) {
            grid.Set(removed[k].col, removed[k].row, EmptyCell);
            watcher.CellChanged(removed[k].col, removed[k].row, EmptyCell);
        }
        watcher.Pause(100);
        for (int k = 0; k < 4; ++k) CollapseAbove(grid, removed[k].col, removed[k].row, watcher);
        watcher.Pause(300);
        return true;
    }
    return false;
}

void ScoreLanding(Grid& grid, CellAt a, CellAt b, int& score, FoursWatcher& watcher) {
    CellAt removed[4], bonus[4];
    if (!CheckFours(grid, a, b, 100, score, removed, watcher)) return;
    // Bonus starts are around cells just filled by blobs that came down: 2s landing at (2,13) and
    // (3,13) over 111122. remove the 1s, drop into a row of four 2s, and score 350 in all.
    CheckFours(grid, removed[0], removed[1], 250, score, bonus, watcher);
    CheckFours(grid, removed[2], removed[3], 250, score, bonus, watcher);
}
