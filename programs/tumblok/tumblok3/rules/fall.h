// The fall of one piece: where it enters, the keys of a pass, the pace, and
// when it steps down.
#pragma once
#include "matrix.h"

// A piece enters with its box at column 3, row 1 (drawn first at row 0 when it fits there).
const int EntryX = 3;
const int EntryY = 1;

// The keys read once per pass: each counts if it was pressed at least once
// since the previous pass.
struct KeyFlags {
    bool left = false;          // Q
    bool right = false;         // S
    bool dessus = false;        // Z: turn
    bool acceleration = false;  // W: fast fall
};

const int KeyLeft = 81;          // Q
const int KeyRight = 83;         // S
const int KeyTurn = 90;          // Z
const int KeyAcceleration = 87;  // W

// Notes one key code (a key-down event); other codes, the lower-case
// character each letter also sends among them, are ignored.
void NoteKey(KeyFlags& flags, int key);

// The speed level: rows removed / 10 + 1, reaching 10 at 90 rows and staying there.
int SpeedLevel(int rowsRemoved);

// A pass waits RedrawDelayMs before it shows the piece at its new place, then
// the pace's own wait: 50 * (10 - level) ms, or 10 ms while W is pressed.
const int RedrawDelayMs = 100;
int PaceMs(int level, bool acceleration);

// The moves of one pass on the falling piece: right, then left, each when the
// piece fits there, then the turn when the turned piece fits.
void SteerPiece(Matrix& piece, const Matrix& board, const KeyFlags& flags);

// Whether the piece goes down a row at the end of the pass. Without a side key
// it does. Steered sideways it stays on its row, unless its column is a
// multiple of 3 or it cannot go further the way it was steered.
bool Descends(const Matrix& piece, const Matrix& board, const KeyFlags& flags);
