/*
 * Shapes, moves and tests of tumblok2's falling piece. Shapes come from ShapeTable as sixteen box
 * cells that turn within the box, moves only change x and y, ApplyKey keeps a changed copy only
 * when the wall and landing tests pass, and LockPiece finally writes the piece into the well.
 */
#include "piece.h"

namespace {

// With the top box row first, 'X' filled.
const char* const ShapeTable[ShapeCount][4] = {
    {"..X.", "..X.", "..X.", "..X."},
    {"....", ".XX.", ".XX.", "...."},
    {"....", ".X..", ".XX.", "..X."},
    {"....", "..X.", ".XX.", ".X.."},
    {".X..", ".X..", ".XX.", "...."},
    {"..X.", "..X.", ".XX.", "...."},
    {"....", ".X..", "XXX.", "...."},
};

}  // namespace

void NewPiece(Piece& piece, int randomNumber) {
    SetShape(piece, randomNumber % ShapeCount);
}

void SetShape(Piece& piece, int k) {
    // Brings any k into 0..6, negatives too, as NewPiece's randomNumber % 7 can be: k = -1 gives
    // (-1 + 7) % 7 = 6.
    k = (k % ShapeCount + ShapeCount) % ShapeCount;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            piece.cell[4 * r + c] = ShapeTable[k][r][c] == 'X' ? 1 : 0;
}

Piece CopyPiece(const Piece& piece) {
    return piece;
}

void MoveLeft(Piece& piece) { --piece.x; }
void MoveRight(Piece& piece) { ++piece.x; }
void MoveDown(Piece& piece) { ++piece.y; }

void RotateClockwise(Piece& piece) {
    Piece old = piece;
    // Reads from the saved copy because cells are overwritten in place; new row r, column c takes
    // old row 3 - c, column r, so the bar in column 2 lies along row 2 after a turn.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            piece.cell[4 * r + c] = old.cell[4 * (3 - c) + r];
}

void RotateCounterClockwise(Piece& piece) {
    Piece old = piece;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            piece.cell[4 * r + c] = old.cell[4 * c + (3 - r)];
}

bool LeftWallHit(const Piece& piece) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (piece.Filled(r, c) && piece.x + c < 0)
                return true;
    return false;
}

bool RightWallHit(const Piece& piece) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (piece.Filled(r, c) && piece.x + c > WellColumns - 1)
                return true;
    return false;
}

bool LandingTest(const Piece& piece, const Well& tab) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (piece.Filled(r, c) && SupportsPiece(tab, piece.y + r + 1, piece.x + c))
                return true;
    return false;
}

bool ApplyKey(Piece& piece, const Well& tab, int key) {
    Piece n = CopyPiece(piece);
    switch (key) {
        case KeyTurnCounterClockwise: RotateCounterClockwise(n); break;
        case KeyTurnClockwise: RotateClockwise(n); break;
        case ArrowLeft: MoveLeft(n); break;
        case ArrowRight: MoveRight(n); break;
        case ArrowDown: MoveDown(n); break;
        default: return false;
    }
    // Sideways moves and turns are refused too when the copy would rest, and the down arrow stops
    // a row short, leaving the last row to the timed fall.
    if (LeftWallHit(n) || RightWallHit(n) || LandingTest(n, tab))
        return false;
    piece = n;
    return true;
}

void LockPiece(const Piece& piece, Well& tab) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            int row = piece.y + r, column = piece.x + c;
            if (piece.Filled(r, c) && row >= 0 && row < PlayRows && column >= 0 && column < WellColumns)
                tab.cell[row][column] = 1;
        }
}
