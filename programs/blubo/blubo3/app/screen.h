// What blubo3 draws: the well on black, round blobs, the pictures, the score.
#pragma once
#include <Vantor.h>
#include "board.h"
#include "pair.h"

void SetUpColours();
Color BlobColour(int value);

// A blob of a seen row (row 0 and above are never drawn).
void DrawBlob(int row, int col, int value);
void DrawPair(const Pair& pair);
void ErasePair(const Pair& pair);
void DrawLanded(const BlobCell cells[2]);

void DrawScore(int score);

// Puts a picture file at (x, y). A picture that cannot be read is replaced by
// a plain panel of the given size with its caption, so the screen keeps its layout.
void ShowPicture(const char* file, int x, int y, int w, int h, const char* caption);
