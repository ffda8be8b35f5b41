/*
 * Draws tumblok6 as filled squares. Each well cell becomes a 15-pixel square set 40 pixels in from
 * the window's corner. Pieces are painted cell by cell in their colour and erased by painting
 * white. The numbers are written in black and erased by writing the same text in white. Settled
 * cells hold no colour, so they are all shown blue.
 */
#include "screen.h"

#include <Vantor.h>

#include <string>

namespace {

const int CellSize = 15;
const int Margin = 40;

void FillCell(int x, int y, const Color& colour) {
    // Cell (17, 29), the floor's right end, covers pixels 295..309 across and 475..489 down,
    // inside the 512 by 512 window.
    FillRect(Margin + CellSize * x, Margin + CellSize * y, CellSize, CellSize, colour);
}

Color ScreenColour(PieceColour colour) {
    switch (colour) {
        case PieceColour::Red: return Red;
        case PieceColour::Blue: return Blue;
        case PieceColour::Black: return Black;
        case PieceColour::Green: return Green;
        case PieceColour::Cyan: return Cyan;
        case PieceColour::Magenta: return Magenta;
        case PieceColour::Yellow: return Yellow;
    }
    // Reached only for a value outside the seven named colours.
    return Black;
}

void PaintPiece(const Piece& piece, const Color& colour) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (piece.Filled(c, r))
                FillCell(piece.x + c, piece.y + r, colour);
}

void WriteStats(const Stats& stats, const Color& colour) {
    DrawString(420, 150, "Score : " + std::to_string(stats.score), colour);
    DrawString(420, 180, "Lignes : " + std::to_string(stats.rows), colour);
    DrawString(420, 210, "Niveau : " + std::to_string(LevelOf(stats)), colour);
    DrawString(420, 240, "Vitesse : " + std::to_string(stats.delay), colour);
}

}  // namespace

void DrawWell(const Well& well) {
    for (int y = 0; y < WellRows; ++y) {
        FillCell(0, y, Red);
        FillCell(WellColumns - 1, y, Red);
    }
    for (int x = 0; x < WellColumns; ++x)
        FillCell(x, FloorRow, Red);
    // Empty cells are not painted, so a row that became empty keeps its old squares until
    // ClearWellArea paints the area white.
    for (int x = FirstPlayColumn; x <= LastPlayColumn; ++x)
        for (int y = 0; y < FloorRow; ++y)
            if (well.CellAt(x, y) != 0)
                FillCell(x, y, Blue);
}

void ClearWellArea() {
    for (int x = FirstPlayColumn; x <= LastPlayColumn; ++x)
        for (int y = 0; y < FloorRow; ++y)
            FillCell(x, y, White);
}

void DrawPiece(const Piece& piece) {
    PaintPiece(piece, ScreenColour(piece.colour));
}

void ErasePiece(const Piece& piece) {
    PaintPiece(piece, White);
}

void ShowStats(const Stats& stats) {
    WriteStats(stats, Black);
}

void EraseStats(const Stats& stats) {
    WriteStats(stats, White);
}

void ShowGameOver() {
    DrawString(130, 225, "GAME OVER", Red);
}
