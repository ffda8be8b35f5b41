/*
 * Paints tumblok2 on the window, well row r and column c becoming the square at x = 20c, y = 20r.
 * Cells are painted 19 pixels wide so filled neighbours stay apart by a white line, while
 * DrawEmptyWell paints full 20-pixel squares. Nothing here keeps state; the play code orders the
 * calls, whitening every cell and then letting DrawWell repaint only the filled ones.
 */
#include "screen.h"

#include <Vantor.h>

#include <string>

namespace {

const int CellStep = 20;  // cells are 20 pixels apart
const int CellSize = 19;  // and drawn 19 wide, leaving a white gap

// Row comes before column, the reverse of x, y: row 2, column 3 lands at pixel 60, 40.
void FillCell(int row, int column, const Color& colour) {
    FillRect(CellStep * column, CellStep * row, CellSize, CellSize, colour);
}

// Only filled box cells are painted, at the piece's well position, so drawing, erasing and
// settling differ only by colour.
void PaintPiece(const Piece& piece, const Color& colour) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (piece.Filled(r, c))
                FillCell(piece.y + r, piece.x + c, colour);
}

void PaintRows(const FullRows& rows, const Color& colour) {
    for (int k = 0; k < rows.recorded; ++k)
        for (int c = 0; c < WellColumns; ++c)
            FillCell(rows.row[k], c, colour);
}

}  // namespace

void DrawEmptyWell() {
    for (int r = 0; r < PlayRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            FillRect(CellStep * c, CellStep * r, CellStep, CellStep, White);
}

void DrawPanel() {
    DrawLine(180, 0, 300, 0, Black, 2);
    DrawLine(300, 0, 300, 400, Black, 2);
    DrawLine(0, 400, 300, 400, Black, 2);
    DrawLine(180, 0, 180, 400, Black, 2);
    DrawLine(300, 0, 300, 400, Black, 2);
    DrawLine(180, 120, 300, 120, Black, 2);
    DrawString(190, 140, "score : ", Black);
    DrawString(190, 180, "lignes : ", Black);
    DrawString(190, 220, "niveau : ", Black);
}

void ShowStats(Stats& stats) {
    stats.score = ScoreOf(stats);
    // The value strips are blanked first so a shorter number leaves no digits of the one before.
    for (int y : {160, 200, 240})
        FillRect(190, y, 100, 20, White);
    DrawString(200, 160, std::to_string(stats.score), Black);
    DrawString(200, 200, std::to_string(stats.nbtotal), Black);
    DrawString(200, 240, std::to_string(stats.niveau), Black);
}

void DrawWell(const Well& tab) {
    for (int r = PlayRows - 1; r >= 0; --r)
        for (int c = 0; c < WellColumns; ++c)
            if (tab.cell[r][c])
                FillCell(r, c, Blue);
}

void DrawPiece(const Piece& piece) { PaintPiece(piece, Red); }
void ErasePiece(const Piece& piece) { PaintPiece(piece, White); }
void DrawLockedPiece(const Piece& piece) { PaintPiece(piece, Blue); }

// Each recorded row blinks alone, 120 ms then red, 150 ms then blue, and the list runs twice: four
// rows take 2 × 4 × 270 = 2160 ms, no rows no time.
void BlinkRows(const FullRows& rows) {
    for (int twice = 0; twice < 2; ++twice)
        for (int k = 0; k < rows.recorded; ++k) {
            FullRows one;
            one.recorded = 1;
            one.row[0] = rows.row[k];
            SleepMs(120);
            PaintRows(one, Red);
            SleepMs(150);
            PaintRows(one, Blue);
        }
}

void WhitenCells() {
    for (int r = 0; r < PlayRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            FillCell(r, c, White);
}

void GameOverScreen(const Stats& stats) {
    // The green fill runs from the bottom-right cell to the top-left, pausing 2 ms per row and 2
    // ms per cell.
    for (int r = PlayRows - 1; r >= 0; --r) {
        SleepMs(2);
        for (int c = WellColumns - 1; c >= 0; --c) {
            SleepMs(2);
            FillCell(r, c, Green);
        }
    }
    for (int r = PlayRows - 1; r >= 0; --r)
        for (int c = WellColumns - 1; c >= 0; --c)
            FillCell(r, c, White);
    DrawString(50, 80, "GAME OVER", Black);
    DrawString(40, 140, "tumblok : ", Black);
    DrawString(40, 180, "triplets : ", Black);
    DrawString(40, 220, "doublets : ", Black);
    DrawString(40, 260, "lignes : ", Black);
    DrawString(40, 300, "score : ", Black);
    // The count of single-row clears is kept but not shown.
    DrawString(60, 160, std::to_string(stats.tumblok), Black);
    DrawString(60, 200, std::to_string(stats.triplet), Black);
    DrawString(60, 240, std::to_string(stats.doublet), Black);
    DrawString(60, 280, std::to_string(stats.nbtotal), Black);
    DrawString(60, 320, std::to_string(stats.score), Black);
    SleepMs(1800);
    DrawEmptyWell();
    DrawString(40, 210, "CONTINUE ?   O/N ", Black);
}
