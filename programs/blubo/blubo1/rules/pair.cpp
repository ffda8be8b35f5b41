/*
 * Moves a falling pair against a board: every check walks the nine matrix cells, skips empty ones
 * and maps the rest to board cells. TryKey tests a key on a copy one row lower before applying it,
 * DropPair walks the pair down, and StorePair writes it in.
 */
#include "pair.h"
#include "keys.h"

namespace {

bool EmptyAt(const Board& board, int row, int col) {
    return OnBoard(row, col) && Cell(board, row, col) == EmptyCell;
}

// Applies a sideways move or a turn; drops and other keys leave the pair as it is.
void ApplyMove(Pair& pair, PairMove move) {
    switch (move) {
    case PairMove::Left: pair.col -= 1; break;
    case PairMove::Right: pair.col += 1; break;
    case PairMove::Turn: RotatePair(pair); break;
    default: break;
    }
}

}  // namespace

// Both colours come from random() % 4; the second blob sits in cell 1, so it starts in row 1,
// above the well, which PairFits accepts.
Pair NewPair(const RandomSource& random) {
    Pair pair;
    pair.colourA = random() % BlobColours;
    pair.colourB = random() % BlobColours;
    for (int& cell : pair.cells) cell = EmptyCell;
    pair.cells[1] = pair.colourB;
    pair.cells[PivotCell] = pair.colourA;
    pair.col = SpawnCol;
    pair.row = SpawnRow;
    return pair;
}

bool PairFits(const Board& board, const Pair& pair) {
    for (int k = 0; k < 9; ++k) {
        if (pair.cells[k] == EmptyCell) continue;
        int row = PairCellRow(pair, k), col = PairCellCol(pair, k);
        // Rows are checked only against the bottom limit; a blob above the well passes as long as
        // its cell is on the board and empty.
        if (col < WellLeft || col > WellRight || row > WellBottom - 1) return false;
        if (!EmptyAt(board, row, col)) return false;
    }
    return true;
}

bool PairCanFall(const Board& board, const Pair& pair) {
    for (int k = 0; k < 9; ++k) {
        if (pair.cells[k] == EmptyCell) continue;
        int row = PairCellRow(pair, k), col = PairCellCol(pair, k);
        if (row > WellBottom - 1 || !EmptyAt(board, row + 1, col)) return false;
    }
    return true;
}

bool PairCanFallTwo(const Board& board, const Pair& pair) {
    for (int k = 0; k < 9; ++k) {
        if (pair.cells[k] == EmptyCell) continue;
        int row = PairCellRow(pair, k), col = PairCellCol(pair, k);
        if (row > WellBottom - 2 || !EmptyAt(board, row + 2, col)) return false;
    }
    return true;
}

// Only the first non-empty edge cell moves, and the next one is filled with colourB: from above
// (cell 1) the blob goes to the left (cell 3).
void RotatePair(Pair& pair) {
    // Edge cells in turning order: above, left, below, right.
    static const int ring[4] = {1, 3, 7, 5};
    for (int i = 0; i < 4; ++i) {
        int from = ring[i];
        if (pair.cells[from] == EmptyCell) continue;
        int to = ring[(i + 1) % 4];
        pair.cells[to] = pair.colourB;
        pair.cells[from] = EmptyCell;
        return;
    }
}

Pair TentativeMove(const Pair& pair, int key, int player) {
    Pair moved = pair;
    moved.row += 1;
    ApplyMove(moved, MoveOfKey(key, player));
    return moved;
}

// The test uses a copy one row lower whatever the key; on success only the move itself is applied,
// not the lowering.
bool TryKey(const Board& board, Pair& pair, int key, int player, const DropRowShown& showRow) {
    if (!PairFits(board, TentativeMove(pair, key, player))) return false;
    PairMove move = MoveOfKey(key, player);
    if (move == PairMove::Drop)
        DropPair(board, pair, showRow);
    else
        ApplyMove(pair, move);
    return true;
}

// On an empty column the pivot stops at row 16: at 15 the cell in row 17 is empty so it steps to
// 16, and 16 is past the limit of 15.
void DropPair(const Board& board, Pair& pair, const DropRowShown& showRow) {
    while (PairCanFallTwo(board, pair)) {
        pair.row += 1;
        if (showRow) showRow(pair);
    }
}

void StorePair(Board& board, const Pair& pair) {
    for (int k = 0; k < 9; ++k) {
        if (pair.cells[k] == EmptyCell) continue;
        int row = PairCellRow(pair, k), col = PairCellCol(pair, k);
        if (OnBoard(row, col)) Cell(board, row, col) = pair.cells[k];
    }
}
