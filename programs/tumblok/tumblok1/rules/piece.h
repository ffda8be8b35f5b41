// A falling piece: four cells in a 4 by 4 box, its place in the well and colour.
#pragma once
#include "well.h"

// The colours pieces come in (the drawing maps them to screen colours).
enum class PieceColour { Green, Red, Yellow, Black, Cyan, Magenta };

const int ShapeCount = 7;
const int SpawnX = 4;
const int SpawnY = 17;

// Key codes the game reacts to.
const int ArrowLeft = 316;
const int ArrowUp = 317;
const int ArrowRight = 318;
const int ArrowDown = 319;

struct Piece {
    // Well position of the box's bottom-left cell.
    int x;
    int y;
    // cell[4 * c + r] is 1 when box column c (0..3, left to right) and row r
    // (0..3, bottom to top) is filled; it lies on well cell (x + c, y + r).
    char cell[16];
    PieceColour colour;

    // Shape k = randomNumber % 7 + 1 at the spawn position.
    void NewPiece(int randomNumber);
    // Shape k (1..7) at the spawn position.
    void SetShape(int k);

    bool Filled(int c, int r) const { return cell[4 * c + r] != 0; }

    // Moves and turns test nothing: the caller checks PieceFits and undoes.
    void MoveLeft() { --x; }
    void MoveRight() { ++x; }
    void MoveDown() { --y; }
    void MoveUp() { ++y; }
    // A quarter turn clockwise on the screen about the box centre; the box stays put.
    void RotatePiece();

    // False when any filled cell lies on a filled well cell or outside the well.
    bool PieceFits(const Well& well) const;
};

// Applies one key (arrows: move left, right, down; up: turn). A move that does
// not fit is undone. Returns true when the piece changed place or shape.
bool ApplyKey(Piece& piece, const Well& well, int key);

// One row of fall: moves the piece down and returns true when it fits there;
// otherwise leaves it where it was and returns false (it has landed).
bool FallOneRow(Piece& piece, const Well& well);

// Copies the piece's filled cells into the well.
void SettlePiece(const Piece& piece, Well& well);
