/*
 * Matrix stores its cells column by column. Pieces are 4 by 4 matrices filled from the shape table
 * with their shape number, turned in place, and tested cell by cell against the board.
 */
#include "matrix.h"

namespace {

const int ShapeCount = 7;

// Rows 0..3 of the box from the top, 'X' filled with the shape's number.
const char* const Shapes[ShapeCount][4] = {
    {"....", "....", "XXXX", "...."},
    {"....", ".X..", ".XXX", "...."},
    {"....", "..X.", "XXX.", "...."},
    {"....", "..X.", ".XXX", "...."},
    {"....", ".XX.", ".XX.", "...."},
    {"....", "..XX", ".XX.", "...."},
    {"....", "XX..", ".XX.", "...."},
};

}  // namespace

Matrix::Matrix(int rows, int cols) : rows_(rows), cols_(cols), data_(rows * cols, 0) {}

void Matrix::NewPiece(int randomNumber) {
    SetShape(randomNumber % ShapeCount + 1);
}

void Matrix::SetShape(int k) {
    // Brings any k into 1..7. For example, k = 0 gives ((-1) % 7 + 7) % 7 + 1 = 7, and k = 8 gives
    // 1.
    k = ((k - 1) % ShapeCount + ShapeCount) % ShapeCount + 1;
    type = k;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            Set(i, j, Shapes[k - 1][i][j] == 'X' ? k : 0);
}

void Matrix::RotatePiece() {
    Matrix old = *this;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            Set(3 - c, r, old.Get(r, c) ? type : 0);
}

bool Matrix::PieceFits(const Matrix& board, int px, int py) const {
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j) {
            if (!Get(i, j))
                continue;
            int r = py + i, c = px + j;
            // Inside is checked before Get, so no cell outside the board is read. Walls and floor
            // hold 8, so they block like settled cells.
            if (!board.Inside(r, c) || board.Get(r, c) != 0)
                return false;
        }
    return true;
}
