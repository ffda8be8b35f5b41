/*
 * Builds the tumblok3 board and changes it as pieces land. MakeBoard puts 8 on the walls and
 * floor, and AddPiece adds a landed piece's colour numbers. ClearFullRows counts every row's
 * filled cells before any removal, then removes the full rows from the top down, shifting the rows
 * above each one.
 */
#include "board.h"

Matrix MakeBoard() {
    Matrix board(BoardRows, BoardColumns);
    for (int r = 0; r < BoardRows; ++r) {
        board.Set(r, 0, WallValue);
        board.Set(r, BoardColumns - 1, WallValue);
    }
    for (int c = 0; c < BoardColumns; ++c)
        board.Set(FloorRow, c, WallValue);
    return board;
}

void AddPiece(Matrix& board, const Matrix& piece) {
    for (int i = 0; i < piece.Rows(); ++i)
        for (int j = 0; j < piece.Cols(); ++j) {
            int r = piece.y + i, c = piece.x + j;
            // Piece cells outside the board are dropped. Adding rather than setting means a cell
            // placed on a filled one sums the two values.
            if (piece.Get(i, j) && board.Inside(r, c))
                board.Set(r, c, board.Get(r, c) + piece.Get(i, j));
        }
}

int FilledInRow(const Matrix& board, int row) {
    int filled = 0;
    for (int c = FirstColumn; c <= LastColumn; ++c)
        if (board.Get(row, c) != 0)
            ++filled;
    return filled;
}

static void RemoveRow(Matrix& board, int row) {
    for (int c = FirstColumn; c <= LastColumn; ++c)
        board.Set(row, c, 0);
    // Rows 2 to the removed row take the row above, walls included. Row 0 never changes, and row 1
    // is emptied after the shift.
    for (int r = row; r >= 2; --r)
        for (int c = 0; c < BoardColumns; ++c)
            board.Set(r, c, board.Get(r - 1, c));
    for (int c = FirstColumn; c <= LastColumn; ++c)
        board.Set(1, c, 0);
}

int ClearFullRows(Matrix& board, const std::function<void(int)>& onFull,
                  const std::function<void(int)>& afterRow) {
    // Removing row r changes only rows 1..r, and those rows have already been examined. For
    // example, with rows 18 and 19 full, 18 goes first and row 19 still holds its counted full
    // content.
    int filled[FloorRow];
    for (int r = FloorRow - 1; r >= 0; --r)
        filled[r] = FilledInRow(board, r);
    int removed = 0;
    for (int r = 0; r < FloorRow; ++r) {
        // A row is full when all ten playing cells are filled.
        if (filled[r] == LastColumn - FirstColumn + 1) {
            ++removed;
            if (onFull)
                onFull(r);
            RemoveRow(board, r);
        }
        if (afterRow)
            afterRow(r);
    }
    return removed;
}
