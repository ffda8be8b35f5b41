// A piece: its place, its shape number and a 4 by 4 box of cells.
#pragma once
#include "well.h"

const int ShapeCount = 8;
const int SquareShape = 1;

// Where a new piece waits beside the well, and where it enters the well.
const int PreviewX = 14;
const int PreviewY = 1;
const int EntryX = 4;
const int EntryY = 1;

// Key codes the game reacts to.
const int KeyTurnClockwise = 65;         // A
const int KeyTurnCounterClockwise = 90;  // Z
const int KeyMoveLeft = 316;
const int KeyMoveRight = 318;
const int KeyMoveDown = 319;

class Piece {
public:
    // The shape `type` (1..8) at the preview place; other numbers give an
    // empty box.
    void NewPiece(int type);

    int X() const { return x; }
    int Y() const { return y; }
    int Type() const { return type; }
    void SetX(int value) { x = value; }
    void SetY(int value) { y = value; }
    void MoveTo(int newX, int newY) { x = newX, y = newY; }

    // Box cell in row i (0..3, top down) and column j (0..3): type or 0.
    int Cell(int i, int j) const { return cell[i + 4 * j]; }
    void SetCell(int i, int j, int value) { cell[i + 4 * j] = value; }

    // Quarter turns of the box's top-left 3 by 3 part; cells (3, 1) and (1, 3)
    // exchange, so that the bar turns between its column and its row. The
    // square never turns.
    void TurnClockwise();
    void TurnCounterClockwise();

private:
    // The 3 x 3 part turns a quarter; the square never turns.
    void Turn(bool clockwise);

    int x;
    int y;
    int type;
    int cell[16];
};

// True when a filled cell lies below row 24 or on a filled well cell. A cell
// left or right of the well counts as colliding too, so the test never reads
// outside the well, whatever it is asked.
bool PieceCollides(const Piece& piece, const Well& well);

// True when a filled cell lies left of column 0, right of column 10 or below
// row 24.
bool PieceOutside(const Piece& piece);

// Every filled cell writes the piece's value into its well cell.
void LockPiece(const Piece& piece, Well& well);

// Applies a key to the piece: turns, moves left, right and down. A down press
// counts in downPresses whether or not the piece can go down. The piece
// changes only when its new place lies in the well and collides with nothing.
// Returns true when the piece changed.
bool HandleKey(int key, int& downPresses, Piece& piece, const Well& well);
