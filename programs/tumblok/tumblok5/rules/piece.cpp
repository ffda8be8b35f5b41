/*
 * Builds pieces from text shapes, turns them, and tests and applies moves against the well. A move
 * is always tried on a copy: HandleKey changes the copy, checks it with PieceOutside and
 * PieceCollides, and only then copies it back, so a refused key leaves the piece as it was.
 * LockPiece writes a settled piece's colour number into the well, where FindFullRows and the
 * drawing read it.
 */
#include "piece.h"

namespace {

// Rows 0..3 of the box from the top, 'X' filled.
const char* const Shapes[ShapeCount][4] = {
    {"....", "XX..", "XX..", "...."},  // 1 the square
    {"....", "XX..", ".XX.", "...."},  // 2
    {"....", ".XX.", "XX..", "...."},  // 3
    {".X..", ".X..", ".XX.", "...."},  // 4
    {".X..", ".X..", "XX..", "...."},  // 5
    {"....", "XXX.", ".X..", "...."},  // 6
    {".X..", ".X..", ".X..", ".X.."},  // 7 the bar
    {"....", "X.X.", "XXX.", "...."},  // 8 five cells
};

// Both bounds are tested on both axes, so callers may pass places above, below, left or right of
// the well.
bool InWell(int column, int row) {
    return column >= 0 && column < WellColumns && row >= 0 && row < WellRows;
}

}  // namespace

// A type outside 1..8 gives a box of zeros and never reads Shapes out of range.
void Piece::NewPiece(int newType) {
    x = PreviewX;
    y = PreviewY;
    type = newType;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            SetCell(i, j, (type >= 1 && type <= ShapeCount && Shapes[type - 1][i][j] == 'X') ? type : 0);
}

void Piece::TurnClockwise() { Turn(true); }

void Piece::TurnCounterClockwise() { Turn(false); }

void Piece::Turn(bool clockwise) {
    if (type == SquareShape)
        return;
    // A copy is needed because the turn writes into the same cells it reads.
    int old[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            old[r][c] = Cell(r, c);
    // Clockwise, new (r, c) takes old (2 - c, r): shape 4's foot at (2, 2) moves to (2, 0).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            SetCell(r, c, clockwise ? old[2 - c][r] : old[c][2 - r]);
    // The bar's fourth cell changes places between the bottom row and the right column.
    int kept = Cell(3, 1);
    // The swap runs after every turn in either direction: the standing bar's (3, 1) moves to (1,
    // 3) to complete row 1, and moves back on the next turn. For every other shape both cells stay
    // 0.
    SetCell(3, 1, Cell(1, 3));
    SetCell(1, 3, kept);
}

bool PieceCollides(const Piece& piece, const Well& well) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (piece.Cell(i, j) == 0)
                continue;
            int column = piece.X() + j, row = piece.Y() + i;
            // A cell outside the well counts as colliding before the well is read, so the array is
            // only indexed in range.
            if (!InWell(column, row) || well.cell[column][row] != 0)
                return true;
        }
    return false;
}

bool PieceOutside(const Piece& piece) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (piece.Cell(i, j) != 0 && !InWell(piece.X() + j, piece.Y() + i))
                return true;
    return false;
}

void LockPiece(const Piece& piece, Well& well) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            int column = piece.X() + j, row = piece.Y() + i;
            // Cells outside the well are dropped rather than written.
            if (piece.Cell(i, j) != 0 && InWell(column, row))
                well.cell[column][row] = piece.Cell(i, j);
        }
}

bool HandleKey(int key, int& downPresses, Piece& piece, const Well& well) {
    Piece moved = piece;
    switch (key) {
        case KeyTurnClockwise: moved.TurnClockwise(); break;
        case KeyTurnCounterClockwise: moved.TurnCounterClockwise(); break;
        case KeyMoveLeft: moved.SetX(moved.X() - 1); break;
        case KeyMoveRight: moved.SetX(moved.X() + 1); break;
        case KeyMoveDown:
            moved.SetY(moved.Y() + 1);
            // The press is counted before the test below, so a press against the floor still adds
            // a point to the next LineScore.
            ++downPresses;
            break;
        default: return false;
    }
    if (PieceOutside(moved) || PieceCollides(moved, well))
        return false;
    // A copy that ends where it began reports false; the square under A or Z is such a case, since
    // Turn returns early.
    bool changed = moved.X() != piece.X() || moved.Y() != piece.Y();
    // The outer condition stops the scan at the first difference.
    for (int i = 0; i < 4 && !changed; ++i)
        for (int j = 0; j < 4; ++j)
            changed = changed || moved.Cell(i, j) != piece.Cell(i, j);
    piece = moved;
    return changed;
}
