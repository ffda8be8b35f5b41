/*
 * Resets every cell, border cells included, to the empty value.
 */
#include "board.h"

void ClearBoard(Board& board) { board.fill(EmptyCell); }
