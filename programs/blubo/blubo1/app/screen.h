// What blubo1 draws: the wells side by side, the falling pairs, the panels and messages.
#pragma once
#include <Vantor.h>
#include "board.h"
#include "pair.h"

// The drawing colour of a cell value: blobs blue, red, magenta, green; empty
// cells white like the canvas; stones black.
Color BlobColour(int value);

// Left edge of a player's half of the window: player 2 plays 300 pixels further right.
int SideX(int player);

void DrawWellFrame(int player);

// The whole well, filled in column by column, with the score, speed, level and the next pair.
void DrawPanel(const Board& board, int score, int delay, int level, const Pair& next, int player);

// Paints the pair's blobs white where it stands.
void ErasePair(const Pair& pair, int player);

// Paints the nine places of the pair's matrix: its own blobs, or else what the board holds there.
void DrawPairWindow(const Pair& pair, const Board& board, int player);

// One row passed by a dropping pair: shown, then erased again.
void ShowDropRow(const Pair& pair, const Board& board, int player);

// Writes "PERDU...." or "VICTOIRE" over the player's well and waits for a key.
void ShowMessage(const char* message, int player);
