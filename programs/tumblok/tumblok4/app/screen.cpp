/*
 * Draws tumblok4 as 20-pixel squares with the well's top-left at the window origin, so well cell
 * [r][c] starts at pixel (20c, 20r). Pieces and the preview are painted and wiped by drawing the
 * same cells in black or white. The score is wiped by redrawing its old text in white, so
 * EraseScore must get the score before it changes.
 */
#include "screen.h"

#include <Vantor.h>

#include <string>

namespace {

const int CellSize = 20;
const int PreviewLeft = 340;
const int PreviewTop = 40;

void FillCell(int row, int column, const Color& colour) {
    FillRect(CellSize * column, CellSize * row, CellSize, CellSize, colour);
}

void PaintPiece(const Piece& piece, const Color& colour) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (piece.Filled(i, j))
                FillCell(piece.y + j - 1, piece.x + i - 1, colour);
}

std::string ScoreText(int score) {
    return "Score : " + std::to_string(score);
}

}  // namespace

void DrawWell(const Well& well) {
    for (int r = 0; r < WellRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            if (well.cell[r][c] == 1)
                FillCell(r, c, Blue);
}

void DrawWellEmpty(const Well& well) {
    for (int r = 0; r < WellRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            if (well.cell[r][c] == 0)
                FillCell(r, c, White);
}

void DrawPiece(const Piece& piece) { PaintPiece(piece, Black); }
void ErasePiece(const Piece& piece) { PaintPiece(piece, White); }

void DrawPreview(const Piece& next) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (next.Filled(i, j))
                FillRect(PreviewLeft + CellSize * i, PreviewTop + CellSize * j, CellSize, CellSize, Black);
}

void ErasePreview() {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            FillRect(PreviewLeft + CellSize * i, PreviewTop + CellSize * j, CellSize, CellSize, White);
}

void ShowScore(int score) { DrawString(300, 160, ScoreText(score), Black); }
void EraseScore(int score) { DrawString(300, 160, ScoreText(score), White); }

void FillWellAtGameOver() {
    for (int r = WellRows - 1; r >= 0; --r) {
        // Rows go from the floor up, with a 5 ms pause before each, so the red rises row by row.
        SleepMs(5);
        for (int c = 0; c < WellColumns; ++c)
            FillCell(r, c, Red);
    }
    DrawString(80, 160, "Game over!", Black);
}
