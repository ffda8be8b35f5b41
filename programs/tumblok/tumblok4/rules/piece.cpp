/*
 * Shape table, turns, and the fit and lock rules of a tumblok4 piece. ApplyKey tries each key on a
 * copy and keeps the result only when PieceFits says the moved piece could still go down;
 * LockPiece stores the piece in the well once it cannot.
 */
#include "piece.h"

namespace {

// Filled cells as indexes 4i + j (i column, j row from the top).
const int Shapes[ShapeCount][4] = {
    {1, 2, 5, 6},     // XX.. / XX..
    {1, 5, 9, 13},    // XXXX / ....
    {1, 5, 9, 10},    // XXX. / ..X.
    {2, 6, 9, 10},    // ..X. / XXX.
    {1, 5, 6, 10},    // XX.. / .XX.
    {2, 5, 6, 9},     // .XX. / XX..
    {1, 5, 6, 9},     // XXX. / .X..
};

}  // namespace

void Piece::NewPiece(int randomNumber) {
    SetShape(randomNumber % ShapeCount + 1);
}

void Piece::SetShape(int k) {
    // Wraps any k into 0..6, negatives included: k = 8 picks the first shape and k = 0 the last.
    k = ((k - 1) % ShapeCount + ShapeCount) % ShapeCount;
    for (int& c : cell)
        c = 0;
    for (int index : Shapes[k])
        cell[index] = 1;
}

void Piece::RotatePiece() {
    // new(i, j) = old(3 - j, i)
    int old[16];
    for (int k = 0; k < 16; ++k)
        old[k] = cell[k];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            cell[4 * i + j] = old[4 * (3 - j) + i];
}

bool Piece::PieceFits(const Well& well) const {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (Filled(i, j) && IsBlocked(well, y + j, x + i - 1))
                return false;
    return true;
}

void Piece::LockPiece(Well& well, bool& stopPiece) const {
    // Returns before touching stopPiece, so the caller must start it at false.
    if (PieceFits(well))
        return;
    stopPiece = true;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            int row = y + j - 1, column = x + i - 1;
            // Cells that fall outside the array are dropped instead of written.
            if (Filled(i, j) && row >= 0 && row < WellRows && column >= 0 && column < WellColumns)
                well.cell[row][column] = 1;
        }
}

bool ApplyKey(Piece& piece, const Well& well, int key) {
    Piece moved = piece;
    switch (key) {
        case ArrowLeft: moved.MoveLeft(); break;
        case ArrowRight: moved.MoveRight(); break;
        case ArrowDown: moved.MoveDown(); break;
        case ArrowUp: moved.RotatePiece(); break;
        // Any other key returns false and leaves the piece untouched.
        default: return false;
    }
    if (!moved.PieceFits(well))
        return false;
    piece = moved;
    return true;
}
