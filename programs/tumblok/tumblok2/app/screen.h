// Everything tumblok2 draws: the well, the pieces, the side panel, the row
// blink and the end of a game.
#pragma once
#include "piece.h"
#include "stats.h"
#include "well.h"

const int WindowWidth = 300;
const int WindowHeight = 400;

// Every playing cell emptied on the screen (20 by 20 white squares).
void DrawEmptyWell();

// The frame of the side panel and its labels.
void DrawPanel();

// Score, rows removed and level in the panel; the score is worked out anew.
void ShowStats(Stats& stats);

// Filled cells as blue squares; empty cells are left as they are.
void DrawWell(const Well& tab);

// The falling piece (and the next one, beside the well) in red; cells above
// the window are clipped.
void DrawPiece(const Piece& piece);
void ErasePiece(const Piece& piece);

// A settled piece's cells in blue.
void DrawLockedPiece(const Piece& piece);

// The full rows blink red and blue twice, then every cell is whitened (the
// caller draws the filled ones again).
void BlinkRows(const FullRows& rows);
void WhitenCells();

// Green fill, then the counts of the game, then the question.
void GameOverScreen(const Stats& stats);
