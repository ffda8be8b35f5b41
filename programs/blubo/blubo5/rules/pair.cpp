/*
 * Creates the falling pair, lowers its blobs, writes resting blobs into the board and applies
 * keys. The board never holds the falling blobs themselves, so each blob's fall is tested against
 * the board alone. StoreResting must follow each move so that a blob that stopped joins the board,
 * which can in turn stop its partner.
 */
#include "pair.h"

Pair NewPair(const RandomSource& random) {
    Pair pair;
    pair.x1 = 4;
    pair.y1 = 0;
    pair.x2 = 5;
    pair.y2 = 0;
    int r1 = random();
    int r2 = random();
    // The first draw gives c1 and the second c2: draws of 6 and 9 give colours 2 and 1.
    pair.c1 = r1 % Colours;
    pair.c2 = r2 % Colours;
    return pair;
}

bool BlobCanFall(const Board& board, int col, int row) {
    return row < BoardRows - 1 && board.Empty(col, row + 1);
}

bool BothCanFall(const Board& board, const Pair& pair) {
    return BlobCanFall(board, pair.x1, pair.y1) && BlobCanFall(board, pair.x2, pair.y2);
}

void FallStep(const Board& board, Pair& pair) {
    if (BlobCanFall(board, pair.x1, pair.y1)) ++pair.y1;
    if (BlobCanFall(board, pair.x2, pair.y2)) ++pair.y2;
}

bool StoreResting(Board& board, const Pair& pair) {
    // Example: blob 1 at (3,16) over blob 2 at (3,17) on an empty floor. Blob 1 can still fall at
    // first; blob 2 rests and is written; the recheck below then finds (3,17) taken and writes
    // blob 1 as well.
    bool firstRests = !BlobCanFall(board, pair.x1, pair.y1);
    if (firstRests) board.Set(pair.x1, pair.y1, pair.c1);
    bool secondRests = !BlobCanFall(board, pair.x2, pair.y2);
    if (secondRests) board.Set(pair.x2, pair.y2, pair.c2);
    // The second blob may have come to rest on the first just now.
    if (!firstRests && !BlobCanFall(board, pair.x1, pair.y1)) {
        board.Set(pair.x1, pair.y1, pair.c1);
        firstRests = true;
    }
    return firstRests && secondRests;
}

namespace {

bool FreeCell(const Board& board, int col, int row) { return Board::Inside(col, row) && board.Empty(col, row); }

// The second blob a quarter turn around the first; false when they do not touch.
bool Turned(const Pair& pair, bool counterClockwise, int& x2, int& y2) {
    int dx = pair.x2 - pair.x1, dy = pair.y2 - pair.y1;
    if (dx * dx + dy * dy != 1) return false;
    // With rows growing downwards, right (1,0) -> above (0,-1) is counter-clockwise on the screen.
    x2 = pair.x1 + (counterClockwise ? dy : -dy);
    // Clockwise, the down key sends right (1,0) to below (0,1).
    y2 = pair.y1 + (counterClockwise ? -dx : dx);
    return true;
}

}  // namespace

bool ApplyKey(const Board& board, Pair& pair, int key) {
    // Once either blob rests nothing moves. This also makes the space step sound, since both cells
    // below are then known to be empty and inside.
    if (!BothCanFall(board, pair)) return false;
    switch (key) {
    case CodeLeft:
    case CodeRight: {
        int delta = key == CodeLeft ? -1 : 1;
        // The pair's own cells are empty on the board, so a lying pair may shift into its
        // partner's old cell.
        if (!FreeCell(board, pair.x1 + delta, pair.y1) || !FreeCell(board, pair.x2 + delta, pair.y2)) return false;
        pair.x1 += delta;
        pair.x2 += delta;
        return true;
    }
    case CodeUp:
    case CodeDown: {
        int x2, y2;
        if (!Turned(pair, key == CodeUp, x2, y2) || !FreeCell(board, x2, y2)) return false;
        pair.x2 = x2;
        pair.y2 = y2;
        return true;
    }
    case CodeSpace:
        ++pair.y1;
        ++pair.y2;
        return true;
    default:
        return false;
    }
}
