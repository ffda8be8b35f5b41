/*
 * Finds and removes groups of four or more blobs of one colour. FloodCount marks a group starting
 * from one cell. ResolvePass scans every seen cell, clears each cell of a large group with
 * CollapseColumn, and reports the score, the pauses and the changed cells to the watcher.
 */
#include "groups.h"

int FloodCount(const Board& board, int row, int col, int colour, Marks& marks) {
    if (row < FirstVisibleRow || row > BottomRow || col < 0 || col >= BoardCols) return 0;
    if (marks.at[row][col] || colour == EmptyCell || board.At(row, col) != colour) return 0;
    marks.at[row][col] = true;
    return 1 + FloodCount(board, row + 1, col, colour, marks) + FloodCount(board, row - 1, col, colour, marks) +
           FloodCount(board, row, col + 1, colour, marks) + FloodCount(board, row, col - 1, colour, marks);
}

void CollapseColumn(Board& board, int row, int col, ResolveWatcher& watcher) {
    for (int r = row; r >= FirstVisibleRow; --r) {
        board.cells[r][col] = board.cells[r - 1][col];
        watcher.CellChanged(r, col, board.cells[r][col]);
    }
    // Row 0 came down with the rest: it must not stay behind as a copy.
    board.cells[0][col] = EmptyCell;
}

bool ResolvePass(Board& board, ResolveWatcher& watcher) {
    bool removed = false;
    for (int row = FirstVisibleRow; row <= BottomRow; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            Marks marks;
            int n = FloodCount(board, row, col, board.At(row, col), marks);
            // Each cell gets fresh Marks, so groups are kept apart. Cells of a group already
            // removed are empty by now, so no blob is counted twice.
            if (n <= 3) continue;
            removed = true;
            board.score += n;
            watcher.ScoreChanged(board.score);
            watcher.Pause(600);
            // Clearing top to bottom means each collapse only shifts rows already handled, so the
            // remaining marks still point at the right cells. For example, a vertical four in rows
            // 12..15 drops the column four times.
            for (int r = FirstVisibleRow; r <= BottomRow; ++r) {
                for (int c = 0; c < BoardCols; ++c) {
                    if (!marks.at[r][c]) continue;
                    board.cells[r][c] = EmptyCell;
                    CollapseColumn(board, r, c, watcher);
                }
            }
        }
    }
    watcher.Finished(board);
    return removed;
}
