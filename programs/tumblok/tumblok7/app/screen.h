// What tumblok7 draws: the black well filling the window, the piece, the score.
#pragma once
#include "piece.h"
#include "well.h"

const int WindowWidth = 250;
const int WindowHeight = 500;

// Every cell in its colour (empty cells black).
void DrawWell(const Well& well);
void DrawPiece(const Piece& piece);
// The piece's squares in black.
void ErasePiece(const Piece& piece);
// The score in the top-left corner, in white.
void ShowScore(int score);
void ShowGameOver();
