// Reading keys from the window's queue, and the pause.
#pragma once
#include "piece.h"

// The first queued key press, or 0 when the queue holds none. Other events on
// the way are dropped; an empty queue costs a 15 ms wait.
int ReadKey();

// "PAUSE" in red and the piece blinks until the player presses a key; the
// character the P press queued is not taken for that key.
void Pause(const Piece& piece);

// A draw from 0 to n - 1 for the next piece's shape. The generator is seeded
// from the clock before every draw, so draws within one second agree.
int RandomPiece(int n);
