/*
 * Paints tumblok3 in the window. Each board cell is a 24-pixel square on a 25-pixel grid, shifted
 * 5 pixels right and coloured by the cell's value. Pieces are drawn or erased by painting only
 * their filled cells, either in their colours or in white.
 */
#include "screen.h"

#include <Vantor.h>

#include <string>

namespace {

const int CellStep = 25;
const int CellSize = 24;
const int FlashMs = 50;

// Colours by cell value; 8, walls and floor, is white.
Color ColourOf(int value) {
    static const Color colours[9] = {White, Red, Blue, Green, Cyan, Yellow, Magenta, Black, White};
    // A value outside 0..8 is painted white, like an empty cell.
    return value >= 0 && value <= 8 ? colours[value] : White;
}

void FillCell(int row, int column, const Color& colour) {
    // For example, column 1 starts at pixel 30, just right of the black bar at 25..29, and column
    // 10 ends at pixel 278, before the bar at 280.
    FillRect(CellStep * column + 5, CellStep * row, CellSize, CellSize, colour);
}

void PaintMatrix(const Matrix& piece, int x, int y, bool erase) {
    for (int i = 0; i < piece.Rows(); ++i)
        for (int j = 0; j < piece.Cols(); ++j) {
            int v = piece.Get(i, j);
            // Cells holding 0 are skipped, so erasing a piece leaves the cells around it in its
            // box untouched.
            if (v > 0)
                FillCell(y + i, x + j, erase ? White : ColourOf(v));
        }
}

}  // namespace

void DrawFrame() {
    FillRect(25, 0, 5, 500, Black);
    FillRect(280, 0, 5, 500, Black);
    DrawString(350, 300, "LINES", Black);
    DrawString(350, 400, "LEVEL", Black);
}

void DrawMatrix(const Matrix& piece, int x, int y) { PaintMatrix(piece, x, y, false); }
void EraseMatrix(const Matrix& piece, int x, int y) { PaintMatrix(piece, x, y, true); }

void DrawWellRows(const Matrix& board) {
    // Only columns 1..10 are repainted; the walls are never drawn as cells.
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 1; c <= 10; ++c)
            FillCell(r, c, ColourOf(board.Get(r, c)));
}

void FlashCell(int row, int column) {
    int red = RandomNumber() % 256, green = RandomNumber() % 256, blue = RandomNumber() % 256;
    FillCell(row, column, Color(red, green, blue));
    // Each flash blocks for 50 ms, so the ten cells of a full row hold the game for about half a
    // second.
    SleepMs(FlashMs);
    FillCell(row, column, White);
}

void DrawNumbers(int rowsRemoved, int level) {
    // The number's area is cleared to white first, so a shorter number leaves no old digits
    // behind.
    FillRect(400, 300, 100, 50, White);
    DrawString(400, 300, std::to_string(rowsRemoved), Black);
    FillRect(400, 400, 100, 50, White);
    DrawString(400, 400, std::to_string(level), Black);
}

void DrawGameOver() {
    DrawString(350, 200, "GAME OVER", Black);
}
