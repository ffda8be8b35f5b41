/*
 * Builds the empty well and tells whether any blob sits in its top row.
 */
#include "board.h"

Board::Board() {
    for (auto& row : cells)
        for (int& cell : row) cell = EmptyCell;
}

bool TopRowTaken(const Board& board) {
    for (int col = 0; col < BoardCols; ++col)
        if (!board.Empty(col, 0)) return true;
    return false;
}
