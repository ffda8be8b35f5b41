// Everything tumblok3 draws: the frame of the well, its cells, the pieces,
// the numbers and the end.
#pragma once
#include "matrix.h"

const int WindowWidth = 500;
const int WindowHeight = 500;

// Where the next piece is shown, in board cells (pixels 380, 25).
const int PreviewX = 15;
const int PreviewY = 1;

// The two black bars beside the well and the labels.
void DrawFrame();

// The piece's filled cells with their top-left cell at board column x, row y,
// in the piece's colours, or in white.
void DrawMatrix(const Matrix& piece, int x, int y);
void EraseMatrix(const Matrix& piece, int x, int y);

// Every cell of the playing columns, rows 0..20: empty cells white, settled
// ones in their colour.
void DrawWellRows(const Matrix& board);

// A cell of a full row flashes in a random colour for a moment, then turns white.
void FlashCell(int row, int column);

// The rows removed and the level.
void DrawNumbers(int rowsRemoved, int level);

void DrawGameOver();
