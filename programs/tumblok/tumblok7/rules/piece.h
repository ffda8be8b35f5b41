// A piece: a 4 by 4 box of cells and its place in the well.
#pragma once
#include "well.h"

const int ShapeCount = 7;

// A place in the well, or a step from one.
struct Position {
    int x;
    int y;
    Position operator+(const Position& step) const { return Position{x + step.x, y + step.y}; }
    bool operator==(const Position& other) const { return x == other.x && y == other.y; }
};

const Position StepLeft{-1, 0};
const Position StepRight{1, 0};
const Position StepDown{0, 1};

class Piece {
public:
    // An empty box at (0, 0).
    Piece();

    // The cells of shape k (1..7); any other number changes nothing.
    void SetShape(int k);

    // Box cell in row r (0..3, top down) and column c: the shape number or 0.
    int Cell(int r, int c) const { return cell[4 * r + c]; }
    Position Place() const { return place; }
    void MoveTo(Position p) { place = p; }

    // The piece a quarter turn clockwise (or counter-clockwise) on the screen,
    // in the same box at the same place.
    Piece TurnedClockwise() const;
    Piece TurnedCounterClockwise() const;

    // False when a filled cell lies outside the well or on a filled cell.
    bool Fits(const Well& well) const;

    // Every filled cell whose well cell is empty writes its value there.
    void Lock(Well& well) const;

private:
    int cell[16];
    Position place;
};

// A new piece's column and shape from two draws of the random generator
// (0..32767): draw / 32767 * 6 truncated, and draw / 32767 * 7 + 1 truncated,
// with 8 (from the draw 32767) taken as 7.
int EntryColumn(int draw);
int EntryShape(int draw);
