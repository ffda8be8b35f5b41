// A small matrix of ints: the board and every piece are one. Its cells hold
// colour numbers, so a piece keeps its colour once it has landed.
#pragma once
#include <vector>

class Matrix {
public:
    // rows by cols cells, all 0.
    Matrix(int rows, int cols);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    // Cell (r, c): row r, column c. Reading or writing outside the matrix is a
    // programming error; Inside tells first.
    bool Inside(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
    int Get(int r, int c) const { return data_[r + c * rows_]; }
    void Set(int r, int c, int v) { data_[r + c * rows_] = v; }

    // On a 4 by 4 piece: shape k = randomNumber % 7 + 1, its four cells set to k
    // and k kept as the piece's type.
    void NewPiece(int randomNumber);
    // Shape k (1..7).
    void SetShape(int k);

    // On a 4 by 4 piece: a quarter turn counter-clockwise on the screen; the
    // filled cells keep the piece's type.
    void RotatePiece();

    // True when every filled cell (i, j) of the piece placed at column x, row y
    // of the board lies on an empty board cell (y + i, x + j). A cell that would
    // lie outside the board does not fit.
    bool PieceFits(const Matrix& board, int x, int y) const;

    // Where a piece lies on the board (its top-left cell), and its shape.
    int x = 0;
    int y = 0;
    int type = 0;

private:
    int rows_;
    int cols_;
    // Stored column by column: cell (r, c) is data_[r + c * rows_]. A copy of
    // a matrix has cells of its own.
    std::vector<int> data_;
};
