// What tumblok5 draws: 27-pixel cells, the pieces, the well, the side panel.
#pragma once
#include "piece.h"
#include "well.h"

const int WindowWidth = 513;
const int WindowHeight = 678;

// Well cell (column, row) as a 27-pixel square holding value's colour,
// outlined in black (an empty cell has no outline).
void DrawCell(int column, int row, int value);
// The 11 cells of a row in one colour.
void DrawRow(int row, int value);
// Rows 24 up to top, each cell with its value.
void RedrawWellFrom(const Well& well, int top);

void DrawPiece(const Piece& piece);
void ErasePiece(const Piece& piece);
// Four times off and on, 200 ms in all.
void BlinkPiece(const Piece& piece);

// The lines and labels of the game screen, on a cleared window.
void DrawGameScreen();

// The six numbers of the side panel.
struct PanelNumbers {
    int level, rows, score, doubles, triples, fours;
};
void ShowPanel(const PanelNumbers& numbers);
// The same texts in white: they go.
void WipePanel(const PanelNumbers& numbers);

// "PAUSE" beside the well, in red while shown.
void ShowPauseWord();
void WipePauseWord();
