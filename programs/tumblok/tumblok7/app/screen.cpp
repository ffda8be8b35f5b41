/*
 * Paints the well, the piece and the score through the Vantor drawing calls, each cell as a square
 * at its row and column. A cell's colour comes from the shape number it holds, so settled cells
 * and the falling piece share one mapping. Erasing a piece paints its filled squares black, the
 * empty colour.
 */
#include "screen.h"

#include <Vantor.h>

#include <string>

namespace {

// 25 pixels times 10 columns and 20 rows gives exactly the 250 by 500 window.
const int CellSize = 25;

Color ColourOf(int value) {
    switch (value) {
        case 1: return Red;
        case 2: return Blue;
        case 3: return Green;
        case 4: return Yellow;
        case 5: return Cyan;
        case 6: return White;
        case 7: return Magenta;
        default: return Black;
    }
}

void FillCell(int row, int column, const Color& colour) {
    FillRect(CellSize * column, CellSize * row, CellSize, CellSize, colour);
}

// Only the box's filled cells are painted, so its empty corners never overwrite neighbouring well
// cells.
void PaintPiece(const Piece& piece, bool erase) {
    Position at = piece.Place();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (piece.Cell(r, c) != 0)
                FillCell(at.y + r, at.x + c, erase ? Black : ColourOf(piece.Cell(r, c)));
}

}  // namespace

void DrawWell(const Well& well) {
    for (int r = 0; r < WellRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            FillCell(r, c, ColourOf(well.cell[r][c]));
}

void DrawPiece(const Piece& piece) {
    PaintPiece(piece, false);
}

void ErasePiece(const Piece& piece) {
    PaintPiece(piece, true);
}

void ShowScore(int score) {
    DrawString(10, 0, std::to_string(score), White);
}

void ShowGameOver() {
    DrawString(5, 10, "GAME OVER !! DOMMAGE !! REJOUEZ !!", Red);
}
