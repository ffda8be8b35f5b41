// What blubo2 draws: blobs as faces in 40-pixel cells, the frame, the score.
#pragma once
#include <string>
#include <Vantor.h>
#include "grid.h"
#include "pair.h"

Color BlobColour(int value);

// A falling blob frowns, a resting one smiles.
void DrawFallingFace(int col, int row, int value);
void DrawRestingFace(int col, int row, int value);
void EraseCell(int col, int row);

void DrawPair(const Pair& pair);
void ErasePair(const Pair& pair);

// Every blob of the grid as a resting face; empty cells are left as they are.
void DrawBoard(const BlobGrid& grid);

// The line between the well and the side, and the box of the next pair.
void DrawFrame();

void DrawScoreText(const std::string& text, const Color& colour);

// Every cell as a black face with "Perdu" written over it.
void DrawLost();
