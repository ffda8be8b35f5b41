/*
 * Moves, turns and drops the falling pair, which stays apart from the board until it lands.
 * PairCells turns row, column and orientation into the two blob cells. Every check, for a key
 * through Fits and for a fall through CanFall, works on those cells.
 */
#include "pair.h"

namespace {

// Row and column steps from the first blob to the second, by orientation.
const int SecondRow[4] = {-1, 1, 0, 0};
// Both tables are indexed by Orientation, so their order must follow the enum: above, below, left,
// right.
const int SecondCol[4] = {0, 0, -1, 1};

bool FreeCell(const Board& board, int row, int col) {
    // Inside is tested first, so Empty never reads outside the array.
    return Board::Inside(row, col) && board.Empty(row, col);
}

bool Fits(const Board& board, const Pair& pair) {
    BlobCell cells[2];
    PairCells(pair, cells);
    return FreeCell(board, cells[0].row, cells[0].col) && FreeCell(board, cells[1].row, cells[1].col);
}

int TurnedClockwise(int orientation) {
    switch (orientation) {
    case SecondAbove: return SecondRight;
    case SecondRight: return SecondBelow;
    case SecondBelow: return SecondLeft;
    default: return SecondAbove;
    }
}

int TurnedCounterClockwise(int orientation) {
    switch (orientation) {
    case SecondAbove: return SecondLeft;
    case SecondLeft: return SecondBelow;
    case SecondBelow: return SecondRight;
    default: return SecondAbove;
    }
}

bool CanFall(const Board& board, const BlobCell& blob) {
    // The bottom-row test comes first, so the row below row 15 is never read.
    return blob.row < BottomRow && board.Empty(blob.row + 1, blob.col);
}

}  // namespace

Pair NewPair(const RandomSource& random) {
    Pair pair;
    // The first draw gives c1; a draw of 7 gives 7 % 5 + 1 = 3.
    pair.c1 = random() % Colours + 1;
    pair.c2 = random() % Colours + 1;
    pair.row = 0;
    pair.col = 3;
    pair.orientation = SecondBelow;
    return pair;
}

void PairCells(const Pair& pair, BlobCell cells[2]) {
    cells[0] = {pair.row, pair.col, pair.c1};
    cells[1] = {pair.row + SecondRow[pair.orientation], pair.col + SecondCol[pair.orientation], pair.c2};
}

bool ApplyKey(const Board& board, Pair& pair, int key) {
    // Every cell the pair would take must lie on the board (row 0 included)
    // and be empty; a turn that would lift the second blob above row 0 is
    // therefore refused.
    Pair moved = pair;
    switch (key) {
    case CodeLeft: --moved.col; break;
    case CodeRight: ++moved.col; break;
    case CodeUp: moved.orientation = TurnedClockwise(pair.orientation); break;
    case CodeDown: moved.orientation = TurnedCounterClockwise(pair.orientation); break;
    default: return false;
    }
    // A refused move leaves pair untouched, because only the copy was changed.
    if (!Fits(board, moved)) return false;
    pair = moved;
    return true;
}

bool FallStep(Board& board, Pair& pair, BlobCell landedAt[2]) {
    BlobCell cells[2];
    PairCells(pair, cells);
    if (CanFall(board, cells[0]) && CanFall(board, cells[1])) {
        ++pair.row;
        return false;
    }
    // Only a lying pair drops each blob down its own column; an upright pair is written where it
    // stands.
    bool lying = pair.orientation == SecondLeft || pair.orientation == SecondRight;
    for (BlobCell& blob : cells) {
        if (lying)
            while (CanFall(board, blob)) ++blob.row;
        board.cells[blob.row][blob.col] = blob.colour;
    }
    landedAt[0] = cells[0];
    landedAt[1] = cells[1];
    return true;
}
