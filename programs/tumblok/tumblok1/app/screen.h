// Everything tumblok1 draws in its window: the well, the pieces, the preview,
// the counters and the end of the game.
#pragma once
#include "piece.h"
#include "well.h"

// Window size: the well on the left, the preview and counters on the right.
const int WindowWidth = 440;
const int WindowHeight = 420;

// Walls, floor and settled cells in blue, the rest white.
void DrawWell(const Well& well);

void DrawPiece(const Piece& piece);
void ErasePiece(const Piece& piece);

// The preview box beside the well: emptied, then the next piece drawn in it.
void ClearPreview();
void DrawPreview(const Piece& next);

// The fixed labels beside the well.
void DrawLabels();

// Score, level shown and rows removed, as five digits each.
void DrawCounters(int score, int shownLevel, int line);

// A full row about to go turns white for a moment.
void FlashRow(int y);

// The well fills with magenta from the bottom up, one row every 50 ms.
void FillWellAtGameOver();

// The thanks and the sentence the score earns, over the well.
void DrawFarewell(int score);
