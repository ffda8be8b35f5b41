/*
 * Moves, turns and lands a blubo2 pair on a BlobGrid. TryKey applies a key and takes it back if
 * the new cells are not free. FallOrLand either lowers the pair one row or writes both blobs into
 * the board and sets landed.
 */
#include "pair.h"

Pair NewPair(const RandomSource& random) {
    Pair pair;
    pair.x1 = 2;
    pair.y1 = 0;
    pair.x2 = 3;
    pair.y2 = 0;
    // random() % Colours + 1 keeps colours in 1..6; for example, a draw of 32767 gives colour 2.
    pair.c1 = random() % Colours + 1;
    pair.c2 = random() % Colours + 1;
    return pair;
}

Pair PairAt(const Pair& pair, int col, int row) {
    Pair moved = pair;
    moved.x1 = col;
    moved.y1 = row;
    moved.x2 = col + 1;
    moved.y2 = row;
    return moved;
}

bool PairCellsFree(const BlobGrid& board, const Pair& pair) {
    if (!BlobGrid::Inside(pair.x1, pair.y1) || !BlobGrid::Inside(pair.x2, pair.y2)) return false;
    return board.Get(pair.x1, pair.y1) == EmptyCell && board.Get(pair.x2, pair.y2) == EmptyCell;
}

bool PairSpawnFree(const BlobGrid& board, const Pair& pair) {
    return board.Get(pair.x1, pair.y1) == EmptyCell && board.Get(pair.x2, pair.y2) == EmptyCell;
}

namespace {

bool RestsOnSomething(const BlobGrid& board, int col, int row) {
    // Row GridRows - 1 is the bottom; the short-circuit tests it before row + 1 is read.
    return row >= GridRows - 1 || board.Get(col, row + 1) != EmptyCell;
}

}  // namespace

void FallOrLand(Pair& pair, BlobGrid& board, bool& landed) {
    // Either blob resting lands both, so a lying pair stops whole even when there is a gap under
    // one half.
    if (RestsOnSomething(board, pair.x1, pair.y1) || RestsOnSomething(board, pair.x2, pair.y2)) {
        landed = true;
        board.Set(pair.x1, pair.y1, pair.c1);
        board.Set(pair.x2, pair.y2, pair.c2);
    } else {
        ++pair.y1;
        ++pair.y2;
    }
}

void TurnCounterClockwise(Pair& pair) {
    // Example: second blob above, (dx, dy) = (0, -1), goes to (x1 - 1, y1), which is left of the
    // first blob.
    int dx = pair.x2 - pair.x1, dy = pair.y2 - pair.y1;
    // (dx, dy) with y growing downwards: above (0,-1) -> left (-1,0) -> below (0,1) -> right (1,0).
    pair.x2 = pair.x1 + dy;
    pair.y2 = pair.y1 - dx;
}

void TurnClockwise(Pair& pair) {
    int dx = pair.x2 - pair.x1, dy = pair.y2 - pair.y1;
    // above (0,-1) -> right (1,0) -> below (0,1) -> left (-1,0).
    pair.x2 = pair.x1 - dy;
    pair.y2 = pair.y1 + dx;
}

void TryKey(Pair& pair, BlobGrid& board, bool& landed, int key) {
    // Kept so that a move or turn onto a blob or off the well can be undone as a whole.
    Pair before = pair;
    switch (key) {
    case CodeLeft:
        --pair.x1;
        --pair.x2;
        break;
    case CodeRight:
        ++pair.x1;
        ++pair.x2;
        break;
    case CodeUp:
        TurnCounterClockwise(pair);
        break;
    case CodeDown:
        TurnClockwise(pair);
        break;
    case CodeSpace:
        FallOrLand(pair, board, landed);
        // A landed pair stands in its own cells now: it stays where it landed.
        if (landed) return;
        break;
    default:
        // Any other key, including 0 for no key, changes nothing and skips the check.
        return;
    }
    // A space that only lowered the pair also passes this check, since FallOrLand moves only when
    // the cells below are empty.
    if (!PairCellsFree(board, pair)) pair = before;
}
