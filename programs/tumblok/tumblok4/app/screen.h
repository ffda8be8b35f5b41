// Everything tumblok4 draws: the well, the pieces, the preview, the score and the end.
#pragma once
#include "piece.h"
#include "well.h"

const int WindowWidth = 480;
const int WindowHeight = 400;

// Every filled cell (walls and floor included) as a blue square.
void DrawWell(const Well& well);
// Every empty cell as a white square.
void DrawWellEmpty(const Well& well);

// The falling piece in black, or wiped in white.
void DrawPiece(const Piece& piece);
void ErasePiece(const Piece& piece);

// The next piece beside the well, and its whole 4 by 4 block wiped.
void DrawPreview(const Piece& next);
void ErasePreview();

// "Score : n" below the preview; the same text in white wipes it before it changes.
void ShowScore(int score);
void EraseScore(int score);

// The well fills with red from the floor up, then "Game over!".
void FillWellAtGameOver();
