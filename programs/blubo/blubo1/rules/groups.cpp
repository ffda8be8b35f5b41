/*
 * Applies the landing rules to one well. A recursive search counts same-coloured groups.
 * RemoveGroups scans every cell, removes groups of four or more by sliding their columns down,
 * scores them and raises the opponent's floor. DropLoneBlobs then lets isolated cells fall.
 * LandPair calls these in a fixed order, and marks are local to each search, so calls share no
 * state.
 */
#include "groups.h"

namespace {

constexpr int BigGroup = 6;       // empties the player's own well
constexpr int RemovedGroup = 4;   // the smallest group that goes
constexpr int LoneBlobDeepestRow = 16;

int Index(int row, int col) { return BoardCols * row + col; }

// Removes the blob at (row, col): what lies above it in the well slides down one row.
void RemoveAndCollapse(Board& board, int row, int col) {
    // Walks up from row, each cell taking the value above it; nothing above WellTop moves, and the
    // top row is emptied afterwards.
    for (int r = row; r > WellTop; --r) Cell(board, r, col) = Cell(board, r - 1, col);
    Cell(board, WellTop, col) = EmptyCell;
}

// Empties stones as well as blobs, but only inside the well bounds.
void EmptyWell(Board& board) {
    for (int r = WellTop; r <= WellBottom; ++r)
        for (int c = WellLeft; c <= WellRight; ++c) Cell(board, r, c) = EmptyCell;
}

bool Alone(const Board& board, int row, int col) {
    return CellOrEmpty(board, row - 1, col) == EmptyCell && CellOrEmpty(board, row + 1, col) == EmptyCell &&
           CellOrEmpty(board, row, col - 1) == EmptyCell && CellOrEmpty(board, row, col + 1) == EmptyCell;
}

}  // namespace

// The start cell stays unmarked until a neighbour's search comes back to it: for an upright pair
// in rows 16 and 17 searched from 16, the blob below is marked (1), then its search finds the
// start above (2). Recursion goes as deep as the group is large.
void FloodCount(Marks& marks, const Board& board, int row, int col, int& count) {
    const int colour = Cell(board, row, col);
    // Neighbours in search order: below, above, right, left.
    const int dr[4] = {1, -1, 0, 0};
    const int dc[4] = {0, 0, 1, -1};
    for (int i = 0; i < 4; ++i) {
        int r = row + dr[i], c = col + dc[i];
        if (!OnBoard(r, c) || marks[Index(r, c)]) continue;
        int value = Cell(board, r, c);
        if (value == EmptyCell || value == StoneCell || value != colour) continue;
        marks[Index(r, c)] = 1;
        count += 1;
        FloodCount(marks, board, r, c, count);
    }
}

void RemoveGroups(Board& board, int& score, Board& opponent) {
    Marks marks;
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            int value = Cell(board, row, col);
            if (value == EmptyCell || value == StoneCell) continue;
            marks.fill(0);
            int count = 0;
            FloodCount(marks, board, row, col, count);
            // After a big group empties the well, its marks still drive the removal loop below,
            // which collapses empty cells and scores one point per marked cell, so a six adds 6.
            if (count >= BigGroup) {
                EmptyWell(board);
                RaiseFloor(opponent);
            }
            if (count >= RemovedGroup) {
                // Top to bottom, so the marks below a removed blob still point at their blobs.
                for (int r = WellTop; r <= WellBottom; ++r)
                    for (int c = WellLeft; c <= WellRight; ++c)
                        if (marks[Index(r, c)]) {
                            RemoveAndCollapse(board, r, c);
                            score += 1;
                        }
                // Tested after each group on the running score, so two groups in one scan punish
                // separately.
                if (score % 10 > 5) RaiseFloor(opponent);
            }
        }
    }
}

// Only empty cells are skipped, so a lone stone falls too; a cell moved down is met again later in
// the scan and moves no further.
void DropLoneBlobs(Board& board) {
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            if (Cell(board, row, col) == EmptyCell || !Alone(board, row, col)) continue;
            int r = row;
            while (r < LoneBlobDeepestRow && CellOrEmpty(board, r + 1, col) == EmptyCell) {
                Cell(board, r + 1, col) = Cell(board, r, col);
                Cell(board, r, col) = EmptyCell;
                r += 1;
            }
        }
    }
}

void RaiseFloor(Board& board) {
    for (int r = 1; r <= WellBottom - 1; ++r)
        for (int c = WellLeft; c <= WellRight; ++c) Cell(board, r, c) = Cell(board, r + 1, c);
    for (int c = WellLeft; c <= WellRight; ++c) Cell(board, WellBottom, c) = StoneCell;
}

// The pair is stored first so its blobs can join groups; lone cells fall only after removals have
// collapsed columns.
void LandPair(Board& board, const Pair& pair, int& score, Board& opponent) {
    StorePair(board, pair);
    RemoveGroups(board, score, opponent);
    DropLoneBlobs(board);
}
