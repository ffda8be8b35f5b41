// A falling piece: four cells in a 4 by 4 box, and where the box is in the well.
#pragma once
#include "well.h"

const int ShapeCount = 7;

// Where a piece enters (entirely above the well) and where the next one is shown.
const int EntryX = 3;
const int EntryY = -4;
const int PreviewX = 10;
const int PreviewY = 1;

// Key codes the game reacts to.
const int KeyTurnCounterClockwise = 65;  // A
const int KeyPause = 80;                 // P
const int KeyTurnClockwise = 90;         // Z
const int ArrowLeft = 316;
const int ArrowUp = 317;
const int ArrowRight = 318;
const int ArrowDown = 319;

struct Piece {
    // cell[4 * r + c] is 1 when box row r (0..3, top to bottom) and column c
    // (0..3) is filled; it lies on well cell [y + r][x + c].
    char cell[16];
    // Well column and row of the box's top-left cell; y is negative above the well.
    int x;
    int y;

    bool Filled(int r, int c) const { return cell[4 * r + c] != 0; }
};

// The cells of shape randomNumber % 7; the position is left as it was.
void NewPiece(Piece& piece, int randomNumber);
// The cells of shape k (0..6).
void SetShape(Piece& piece, int k);

Piece CopyPiece(const Piece& piece);

// Moves and turns test nothing.
void MoveLeft(Piece& piece);
void MoveRight(Piece& piece);
void MoveDown(Piece& piece);
// A quarter turn clockwise on the screen (key Z), and back (key A); the box stays put.
void RotateClockwise(Piece& piece);
void RotateCounterClockwise(Piece& piece);

// The box's filled cells reach past the left wall (column < 0) or the right one (> 8).
bool LeftWallHit(const Piece& piece);
bool RightWallHit(const Piece& piece);

// True when some filled cell has something directly below it that holds it up
// (see SupportsPiece): the piece is resting.
bool LandingTest(const Piece& piece, const Well& tab);

// Applies one key to a copy of the piece: A and Z turn, the left, right and down
// arrows move; any other key leaves it as it is. The copy replaces the piece
// unless it reaches past a wall or would rest on something: a piece comes to
// rest only by falling. Overlap with filled cells is not looked at. Returns
// true when the piece changed.
bool ApplyKey(Piece& piece, const Well& tab, int key);

// Stores the piece's filled cells in the well; cells above the well are not kept.
void LockPiece(const Piece& piece, Well& tab);
