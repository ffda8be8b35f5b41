// The falling pair: a pivot blob and a second blob in a 3 by 3 matrix around it.
#pragma once
#include <functional>
#include "board.h"

// Matrix cell k is at matrix row k / 3 and column k % 3; matrix cell (r, c)
// covers board row row - 1 + r and board column col - 1 + c.
struct Pair {
    int cells[9];
    int colourA;  // the pivot, always in the centre cell 4
    int colourB;  // the second blob, in edge cell 1 (above), 3 (left), 5 (right) or 7 (below)
    int col, row; // board position of the pivot
};

constexpr int PivotCell = 4;
constexpr int SpawnCol = 5;
constexpr int SpawnRow = 2;

// Gives a random number 0..32767 (the program passes the library's generator).
using RandomSource = std::function<int()>;

// Called with the pair at each row a drop passes, so the screen can follow it.
using DropRowShown = std::function<void(const Pair&)>;

// Board position of matrix cell k.
inline int PairCellRow(const Pair& pair, int k) { return pair.row - 1 + k / 3; }
inline int PairCellCol(const Pair& pair, int k) { return pair.col - 1 + k % 3; }

// A new pair at the top of column 5: the pivot in row 2, the second blob above it.
Pair NewPair(const RandomSource& random);

// True when every blob of the pair lies in the well, no lower than row 16, on empty cells.
bool PairFits(const Board& board, const Pair& pair);

// True when every blob has an empty cell right below it and stands no lower than row 16.
bool PairCanFall(const Board& board, const Pair& pair);

// True when the cell two rows below every blob is empty and the blob stands no
// lower than row 15 (the cell in between is not examined).
bool PairCanFallTwo(const Board& board, const Pair& pair);

// Turns the second blob one place around the pivot: above -> left -> below -> right -> above.
void RotatePair(Pair& pair);

// A copy of the pair one row lower with the move of the key applied.
Pair TentativeMove(const Pair& pair, int key, int player);

// Carries out the key on the pair when the pair, moved and one row lower, fits.
// Returns whether the key was accepted. A drop key shows each row it passes.
bool TryKey(const Board& board, Pair& pair, int key, int player, const DropRowShown& showRow);

// Lowers the pair while it can fall two rows, leaving it one row above its rest.
void DropPair(const Board& board, Pair& pair, const DropRowShown& showRow);

// Writes the pair's blobs into the board.
void StorePair(Board& board, const Pair& pair);
