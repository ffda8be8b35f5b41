/*
 * Settles the columns of a BlobGrid and removes groups of one colour, reporting each stage to a
 * RemovalWatcher so the screen can follow.
 */
#include "groups.h"

void ApplyGravity(BlobGrid& grid) {
    // Going bottom-up means each empty cell pulls the nearest blob above it before the rows above
    // are looked at, so a column compacts in one pass. Example: blobs at rows 8 and 9 over empty
    // rows 10 and 11 end at rows 10 and 11, in the same order.
    for (int row = GridRows - 1; row >= 1; --row) {
        for (int col = 0; col < GridCols; ++col) {
            if (grid.Get(col, row) != EmptyCell) continue;
            for (int above = row - 1; above >= 0; --above) {
                if (grid.Get(col, above) != EmptyCell) {
                    grid.Set(col, row, grid.Get(col, above));
                    grid.Set(col, above, EmptyCell);
                    break;
                }
            }
        }
    }
}

namespace {

const int StepCol[4] = {-1, 1, 0, 0};  // left, right, below, above
const int StepRow[4] = {0, 0, 1, -1};

void Flood(BlobGrid& grid, int col, int row, int colour, int& count) {
    // Neighbours are counted before this cell is zeroed, and then the walk recurses into those
    // still of the colour; every visited cell ends as EmptyCell.
    for (int k = 0; k < 4; ++k) {
        int c = col + StepCol[k], r = row + StepRow[k];
        if (BlobGrid::Inside(c, r) && grid.Get(c, r) == colour) ++count;
    }
    grid.Set(col, row, EmptyCell);
    for (int k = 0; k < 4; ++k) {
        int c = col + StepCol[k], r = row + StepRow[k];
        if (BlobGrid::Inside(c, r) && grid.Get(c, r) == colour) Flood(grid, c, r, colour, count);
    }
}

}  // namespace

int FloodCount(BlobGrid& grid, int col, int row) {
    int count = 1;
    int colour = grid.Get(col, row);
    if (colour != EmptyCell) Flood(grid, col, row, colour, count);
    return count;
}

void RemoveGroups(const BlobGrid& turnCopy, BlobGrid& board, int& score, RemovalWatcher& watcher) {
    BlobGrid working;
    board.CopyInto(working);
    for (int row = GridRows - 1; row >= 0; --row) {
        for (int col = 0; col < GridCols; ++col) {
            int value = working.Get(col, row);
            // Cells equal to the turn copy are skipped, so only groups that hold a new or moved
            // blob are tested.
            if (value == EmptyCell || value == turnCopy.Get(col, row)) continue;
            if (FloodCount(working, col, row) < 4) {
                // FloodCount zeroed the group in working, so working is refreshed from board to
                // put the group back.
                board.CopyInto(working);  // a small group stays
                continue;
            }
            watcher.GroupFound();
            ApplyGravity(working);
            watcher.Fallen(working);
            for (int r = GridRows - 1; r >= 0; --r) {
                for (int c = 0; c < GridCols; ++c) {
                    // Each cell that differs between board and working, whether removed or fallen,
                    // adds 50 points; a group of four removed with nothing above it gives 200.
                    if (board.Get(c, r) == working.Get(c, r)) continue;
                    score += 50;
                    watcher.CellChanged(c, r);
                    watcher.Redraw(working);
                }
            }
            // The board takes the settled result, so the rest of the scan and any later groups see
            // the blobs that have already fallen.
            working.CopyInto(board);
        }
    }
}
