// Groups of blobs: counting, removal with its punishments, lone blobs, rising floors.
#pragma once
#include <array>
#include "board.h"
#include "pair.h"

// One flag per board cell, set on the cells a search has reached.
using Marks = std::array<unsigned char, BoardRows * BoardCols>;

// Counts and marks the blobs of the colour of (row, col) connected to it
// horizontally or vertically. The starting blob counts only when a neighbour
// reaches it again: a lone blob gives 0, a group of n >= 2 blobs gives n.
// Empty cells and stones never join a group.
void FloodCount(Marks& marks, const Board& board, int row, int col, int& count);

// Removes every group of four or more blobs, one point per blob. A group of six
// or more first empties the whole well; a removal that leaves the score ending
// in 6..9 raises the opponent's floor, and so does a group of six or more.
void RemoveGroups(Board& board, int& score, Board& opponent);

// A blob or stone with no neighbour falls down its column, to row 16 at the deepest.
void DropLoneBlobs(Board& board);

// Moves the well up one row and fills its bottom row with stones.
void RaiseFloor(Board& board);

// A pair comes to rest: it joins the board, groups go, lone blobs fall.
void LandPair(Board& board, const Pair& pair, int& score, Board& opponent);
