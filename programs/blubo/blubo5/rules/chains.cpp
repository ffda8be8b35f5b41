/*
 * Finds groups of touching same-coloured blobs, empties those of four or more, lets the rest fall
 * and repeats until a pass removes nothing. RemoveGroups runs FloodCount and CountReached on a
 * fresh Counters from each blob. ResolveChains follows each removal with ApplyGravity and shows
 * the board to the watcher.
 */
#include "chains.h"

void FloodCount(const Board& board, int col, int row, Counters& counters) {
    // The cap of 6 ends the recursion: two touching cells raise each other's counters on every
    // visit. For two 1s at (2,17) and (3,17), the calls bounce between them until a counter
    // reaches 6, and CountReached then gives 2.
    if (!Board::Inside(col, row) || board.Empty(col, row) || counters.at[row][col] >= 6) return;
    const int colour = board.Get(col, row);
    const int stepCol[4] = {-1, 1, 0, 0};  // left, right, above, below
    const int stepRow[4] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
        int c = col + stepCol[k], r = row + stepRow[k];
        if (!Board::Inside(c, r) || board.Get(c, r) != colour) continue;
        ++counters.at[row][col];
        ++counters.at[r][c];
        FloodCount(board, c, r, counters);
    }
}

int CountReached(const Counters& counters) {
    int n = 0;
    for (const auto& row : counters.at)
        for (int count : row) n += count != 0;
    return n;
}

int RemoveGroups(Board& board, int& score) {
    int groups = 0;
    for (int row = BoardRows - 1; row >= 0; --row) {
        for (int col = 0; col < BoardCols; ++col) {
            if (board.Empty(col, row)) continue;
            Counters counters;
            FloodCount(board, col, row, counters);
            int reached = CountReached(counters);
            // A lone blob leaves every counter at 0 and so counts 0, not 1.
            if (reached <= 3) continue;
            for (int r = 0; r < BoardRows; ++r)
                for (int c = 0; c < BoardCols; ++c)
                    if (counters.at[r][c] != 0) board.Set(c, r, EmptyCell);
            score += reached;
            ++groups;
        }
    }
    return groups;
}

void ApplyGravity(Board& board) {
    // Rows are scanned from the bottom up, so the blobs below have already settled and a blob
    // above slides all the way onto them in this one pass.
    for (int row = BoardRows - 2; row >= 0; --row) {
        for (int col = 0; col < BoardCols; ++col) {
            int r = row;
            while (r < BoardRows - 1 && !board.Empty(col, r) && board.Empty(col, r + 1)) {
                board.Set(col, r + 1, board.Get(col, r));
                board.Set(col, r, EmptyCell);
                ++r;
            }
        }
    }
}

// The loop always ends with a pass that removes nothing, so the watcher sees one pass more than
// there were removing passes.
void ResolveChains(Board& board, int& score, ChainWatcher& watcher) {
    int groups;
    do {
        groups = RemoveGroups(board, score);
        ApplyGravity(board);
        watcher.PassDone(board);
    } while (groups > 0);
}
