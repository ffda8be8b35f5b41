// The board: 21 rows by 12 columns of colour numbers, and its full rows.
#pragma once
#include <functional>

#include "matrix.h"

// Row 0 is the top; rows 0..19 are the playing area and row 20 the floor;
// columns 0 and 11 are the walls. 0 is empty, 1..7 a settled cell of that
// shape, 8 a wall or the floor.
const int BoardRows = 21;
const int BoardColumns = 12;
const int FloorRow = 20;
const int FirstColumn = 1;
const int LastColumn = 10;
const int WallValue = 8;

// An empty board inside its walls and floor.
Matrix MakeBoard();

// Puts the landed piece into the board: each filled cell adds its value to
// the board cell under it.
void AddPiece(Matrix& board, const Matrix& piece);

// How many of the ten playing cells of a row are filled.
int FilledInRow(const Matrix& board, int row);

// Removes the full rows of the playing area, from the top down: a full row's
// cells are emptied, the rows from 2 to it take the content of the row above,
// and row 1 is emptied. Fullness is counted once before any removal: the rows
// a removal moves have all been examined. onFull(row) is told before a row
// goes, afterRow(row) after each row examined, full or not. Returns how many
// rows went.
int ClearFullRows(Matrix& board, const std::function<void(int)>& onFull = nullptr,
                  const std::function<void(int)>& afterRow = nullptr);
