// What tumblok6 draws: the walled well, the pieces and the numbers beside it.
#pragma once
#include "lines.h"
#include "piece.h"
#include "well.h"

const int WindowWidth = 512;
const int WindowHeight = 512;

// The walls and floor in red, the settled cells in blue (empty cells are
// left as they are).
void DrawWell(const Well& well);
// Every cell of the playing area in white.
void ClearWellArea();

void DrawPiece(const Piece& piece);
void ErasePiece(const Piece& piece);

// Score, rows, level and speed beside the well; EraseStats writes the same in white.
void ShowStats(const Stats& stats);
void EraseStats(const Stats& stats);

void ShowGameOver();
