// What blubo4 draws: 32-pixel squares, the next pair beside the well, the texts.
#pragma once
#include <string>
#include <Vantor.h>
#include "grid.h"
#include "pair.h"

Color CellColour(int value);
void DrawCell(int col, int row, int value);
void DrawPair(const Pair& pair);
void ErasePair(const Pair& pair);

// The next pair stands at column 10, rows 2 and 3, outside the grid.
void DrawNextPair(const Pair& next);
void EraseNextPair();

// The separator, the titles and the key help.
void DrawSide();

void DrawLevelText(const std::string& text, const Color& colour);
void DrawScoreText(const std::string& text, const Color& colour);

// The well turns yellow with "GAME OVER" and the final score.
void DrawGameOver(int score);
