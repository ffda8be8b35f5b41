// The pieces: a 3 by 3 box of cells, a place in the well and a colour.
#pragma once
#include <array>

#include "well.h"

enum class PieceColour { Red, Blue, Black, Green, Cyan, Magenta, Yellow };

struct Piece {
    int x;
    int y;
    // cell[3c + r] is non-zero when box column c and row r (0..2, from the
    // top) is filled; it lies on well cell (x + c, y + r).
    char cell[9];
    PieceColour colour;

    bool Filled(int c, int r) const { return cell[3 * c + r] != 0; }
    // A quarter turn counter-clockwise on the screen about the centre cell.
    void Turn();
};

const int PieceCount = 7;
typedef std::array<Piece, PieceCount> PieceTable;

// The seven pieces, each at x = 8, y = 0. Entry 0 is the first of every game.
PieceTable BuildPieceTable();

// True when a filled box cell lies on a filled well cell, or outside the well.
bool PieceCollides(const Piece& piece, const Well& well);

// Every filled box cell fills its well cell.
void LockPiece(const Piece& piece, Well& well);

// Key codes the game reacts to.
const int KeyMoveLeft = 316;
const int KeyTurnPiece = 317;
const int KeyMoveRight = 318;
const int KeyMoveDown = 319;
const int KeyFastDrop = 32;

// One key: left while x > 0, right while x <= 18, down while y < 30, up turns,
// space sets the fast-drop flag. Nothing is tested against the well here.
void ApplyKey(Piece& piece, int key, bool& fastDrop);

// ApplyKey, then back to where the piece was if it now collides.
void HandleKeyInWell(Piece& piece, int key, bool& fastDrop, const Well& well);

// A space press queues its key code and then its character, both 32. The
// filter drops a 32 that comes right after a 32 it let through, so that one
// press gives one drop, and the second 32 never reaches the next piece.
class SpaceFilter {
public:
    // False for a key to drop. No key (a negative code) changes nothing.
    bool Accept(int key);

private:
    bool lastWasSpace = false;
};
