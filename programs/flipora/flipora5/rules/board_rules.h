// The move rule on any board of 64 squares: a disc placed on an empty square
// turns every straight run of opponent discs that it closes together with
// another disc of its own colour.
#pragma once

namespace flipora5 {

struct Direction {
    int dRow, dCol;
};
// d = 0 up-right, then clockwise: right, down-right, down, down-left, left, up-left, up.
extern const Direction Directions[8];

// Whether direction d from (row, col) brackets opponent discs for colour.
// Squares off the board read as empty.
bool TestDirections(const int* board, int row, int col, int d, int colour);
// The square is on the board, empty, and some direction brackets.
bool IsLegal(const int* board, int row, int col, int colour);
bool HasMove(const int* board, int colour);
// Number of squares where colour may play.
int Mobility(const int* board, int colour);
// Turns the run of direction d; called only for a direction that brackets.
void FlipDirection(int* board, int row, int col, int d, int colour);
// Turns every bracketed run around (row, col).
void FlipDiscs(int* board, int row, int col, int colour);
// target becomes source with colour played on (row, col).
void PlayOnCopy(const int* source, int* target, int row, int col, int colour);
int CountDiscs(const int* board, int colour);

}  // namespace flipora5
