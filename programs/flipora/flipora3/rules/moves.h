// The move rule on the game's board: a disc placed on an empty square turns
// every straight run of opponent discs that it closes together with another
// disc of its own colour. A run that reaches the edge brackets nothing, and no
// square off the board is ever read.
#pragma once
#include "board.h"

namespace flipora3 {

bool IsLegal(const Board& board, int x, int y, int colour);
// Turns every bracketed run and stores the disc; the caller has checked the move.
void PlayMove(Board& board, int x, int y, int colour);
bool HasMove(const Board& board, int colour);
// Number of squares where colour may play.
int Mobility(const Board& board, int colour);
int CountDiscs(const Board& board, int colour);
// The first square where colour may play, columns left to right, each top
// to bottom; false when there is none.
bool FirstLegalSquare(const Board& board, int colour, int& x, int& y);

}  // namespace flipora3
