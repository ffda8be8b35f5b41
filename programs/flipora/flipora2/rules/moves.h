// The move rule: a disc placed on an empty square turns every straight run of
// opponent discs that it closes together with another disc of its own colour.
#pragma once
#include "game_object.h"

namespace flipora2 {

// The eight directions in the order the game tests them: right, left, up,
// down, up-left, down-right, down-left, up-right. The order fixes the order in
// which discs are turned on the screen.
struct Direction {
    int dRow, dCol;
};
extern const Direction kDirections[8];

// The discs a move turns, in the order they are turned.
struct FlipList {
    int count = 0;
    int rows[64];
    int cols[64];
};

// Fills flips with every disc that colour playing on (row, col) would turn,
// reading the position only. An occupied square or a square off the board
// turns nothing. Returns the number of discs.
int FindFlips(const GameObject& position, int row, int col, int colour, FlipList& flips);

// True when colour may play on (row, col).
bool IsLegalMove(const GameObject& position, int row, int col, int colour);

// On target, a copy of source, turns every run that colour playing on
// (row, col) of source would bracket. True when anything was turned; the
// caller then stores the disc itself with SetCell.
bool PlayOnCopy(const GameObject& source, GameObject& target, int row, int col, int colour);

// Number of empty squares where colour may play.
int Mobility(const GameObject& position, int colour);

int CountDiscs(const GameObject& position, int colour);

bool IsBoardFull(const GameObject& position);

// The first square where colour may play in the search's scan order (columns
// left to right, each column top to bottom). False when there is none.
bool FirstLegalSquare(const GameObject& position, int colour, int& row, int& col);

}  // namespace flipora2
