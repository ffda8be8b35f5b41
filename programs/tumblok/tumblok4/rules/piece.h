// A falling piece: four cells in a 4 by 4 box, and where the box is in the well.
#pragma once
#include "well.h"

const int ShapeCount = 7;

// Where a piece enters: box over columns 5..8, its cells on rows 0 and 1.
const int EntryX = 6;
const int EntryY = 0;

// Key codes the game reacts to.
const int ArrowLeft = 316;
const int ArrowUp = 317;
const int ArrowRight = 318;
const int ArrowDown = 319;

struct Piece {
    int x;
    int y;
    // cell[4 * i + j] is 1 when box column i (0..3, left to right) and row j
    // (0..3, top to bottom) is filled; it lies on well cell [y + j - 1][x + i - 1].
    int cell[16];

    bool Filled(int i, int j) const { return cell[4 * i + j] != 0; }

    // Shape k = randomNumber % 7 + 1; the position is left as it was.
    void NewPiece(int randomNumber);
    // Shape k (1..7).
    void SetShape(int k);

    // Moves and turns test nothing.
    void MoveLeft() { --x; }
    void MoveRight() { ++x; }
    void MoveDown() { ++y; }
    // A quarter turn counter-clockwise on the screen; the box stays put.
    void RotatePiece();

    // True when the well cell directly below every filled cell is empty: the
    // piece could go down a row. A cell below that lies outside the array
    // counts as filled. Nothing else is looked at.
    bool PieceFits(const Well& well) const;

    // If the piece rests on something (a filled cell directly below one of its
    // cells), it stops: stopPiece becomes true and its cells are stored in the well.
    void LockPiece(Well& well, bool& stopPiece) const;
};

// Applies one key (left, right, down, up to turn) when the piece could still
// go down from its new place; otherwise leaves it as it was. So a piece is
// never slid or turned into a resting place, and the down key never lands it.
// Returns true when the piece changed.
bool ApplyKey(Piece& piece, const Well& well, int key);
