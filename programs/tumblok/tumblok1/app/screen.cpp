/*
 * Draws the game in the window as filled squares of 20 pixels and text. CellLeft and CellTop map a
 * well cell to pixels, turning rows upside down so a higher y is nearer the top. Pieces are
 * painted cell by cell through that mapping, and erasing paints the same cells white. The preview
 * box, labels and counters sit at fixed pixels right of the well.
 */
#include "screen.h"

#include <Vantor.h>

#include "counters.h"

namespace {

const int CellSize = 20;

Color ScreenColour(PieceColour colour) {
    switch (colour) {
        case PieceColour::Green: return Green;
        case PieceColour::Red: return Red;
        case PieceColour::Yellow: return Yellow;
        case PieceColour::Black: return Black;
        case PieceColour::Cyan: return Cyan;
        case PieceColour::Magenta: return Magenta;
    }
    // Reached only for a value outside the named colours.
    return Black;
}

// Top-left pixel of well cell (x, y): row 20 is at the top of the window.
int CellLeft(int x) { return CellSize * x; }
// One row lower adds CellSize pixels: CellTop(y − 1) is CellTop(y) + 20.
int CellTop(int y) { return CellSize * (LastPlayRow - y); }

void PaintPiece(const Piece& piece, const Color& colour) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (piece.Filled(c, r))
                FillRect(CellLeft(piece.x + c), CellTop(piece.y + r), CellSize, CellSize, colour);
}

}  // namespace

void DrawWell(const Well& well) {
    for (int x = 0; x < WellColumns; ++x)
        for (int y = 0; y < WellRows; ++y)
            FillRect(CellLeft(x), CellTop(y), CellSize, CellSize, well.cell[x][y] ? Blue : White);
}

void DrawPiece(const Piece& piece) {
    PaintPiece(piece, ScreenColour(piece.colour));
}

void ErasePiece(const Piece& piece) {
    PaintPiece(piece, White);
}

void ClearPreview() {
    // Four cells square, covering exactly the pixels 300..380 by 60..140 that DrawPreview uses for
    // box rows 3 down to 0.
    FillRect(300, 60, 80, 80, White);
}

void DrawPreview(const Piece& next) {
    // The box's bottom-left cell sits at pixel (300, 120).
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (next.Filled(c, r))
                FillRect(300 + CellSize * c, 120 - CellSize * r, CellSize, CellSize, ScreenColour(next.colour));
}

void DrawLabels() {
    DrawString(280, 20, "PIECE SUIVANTE", Black);
    DrawString(280, 160, "SCORE", Black);
    DrawString(280, 200, "NIVEAU", Black);
    DrawString(280, 240, "LIGNES", Black);
}

void DrawCounters(int score, int shownLevel, int line) {
    // The area reaches past the window's edge; the window clips it.
    FillRect(360, 160, 120, 120, White);
    // Each counter is printed as five digits, so a larger number overwrites a smaller one
    // completely.
    DrawString(360, 160, NumberText(score), Black);
    DrawString(360, 200, NumberText(shownLevel), Black);
    DrawString(360, 240, NumberText(line), Black);
}

void FlashRow(int y) {
    // Spans the play columns only, so the walls keep their colour.
    FillRect(CellLeft(FirstPlayColumn), CellTop(y), CellSize * (LastPlayColumn - FirstPlayColumn + 1), CellSize,
             White);
}

void FillWellAtGameOver() {
    // The top pixel runs from 380 for i = 2 up to 0 for i = 21, giving 20 strips 200 pixels wide
    // from x = 20.
    for (int i = 2; i <= 21; ++i) {
        SleepMs(50);
        FillRect(20, CellSize * (21 - i), 200, CellSize, Magenta);
    }
}

void DrawFarewell(int score) {
    DrawString(23, 140, "Merci d'avoir joué au Tumblok!", Blue);
    DrawString(23, 180, ScoreBandText(score), Blue);
}
