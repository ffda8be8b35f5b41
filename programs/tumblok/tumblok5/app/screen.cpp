/*
 * Turns the well and the pieces into pixels. Each well or box cell is a 27-pixel square at 27 ×
 * column, 27 × row, so the 11 by 25 well fills 297 by 675 pixels, left of the panel line at x 299.
 * Pieces are painted through the same cell drawing, at their well place plus the box offset, which
 * puts a waiting piece at column 14, x 378, inside the panel. Erasing means painting the same
 * cells or texts in white, so callers must erase with the same piece or numbers they drew.
 */
#include "screen.h"

#include <Vantor.h>

#include <string>

namespace {

const int CellSize = 27;

// Values 1..9 are the shape colours and also the flash colours used by ClearLines; 0 is the empty
// white, and any other value gives black.
Color ColourOf(int value) {
    switch (value) {
        case 0: return White;
        case 1: return Color(50, 50, 200);
        case 2: return Color(200, 40, 40);
        case 3: return Color(40, 200, 40);
        case 4: return Color(180, 30, 225);
        case 5: return Color(40, 200, 200);
        case 6: return Color(225, 30, 150);
        case 7: return Color(222, 222, 1);
        case 8: return Color(225, 113, 5);
        case 9: return Color(75, 75, 75);
        default: return Black;
    }
}

// Box cell (i, j) lands on well column X() + j and row Y() + i, the same mapping PieceCollides
// uses.
void PaintPiece(const Piece& piece, int value) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (piece.Cell(i, j) != 0)
                DrawCell(piece.X() + j, piece.Y() + i, value);
}

void DrawNumbers(const PanelNumbers& n, const Color& colour) {
    const int values[6] = {n.level, n.rows, n.score, n.doubles, n.triples, n.fours};
    // Each number sits 27 pixels below its label; the labels are 81 apart.
    for (int k = 0; k < 6; ++k)
        DrawString(351, 216 + 81 * k, std::to_string(values[k]), colour);
}

}  // namespace

void DrawCell(int column, int row, int value) {
    int x = CellSize * column, y = CellSize * row;
    // The fill is 26 pixels square, leaving the 27th row and column for the outline drawn next.
    FillRect(x, y, CellSize - 1, CellSize - 1, ColourOf(value));
    // An empty cell gets a white outline, so erasing a piece leaves none of its black edges
    // behind.
    const Color& edge = value == 0 ? White : Black;
    DrawLine(x, y, x + CellSize - 1, y, edge);
    DrawLine(x + CellSize - 1, y, x + CellSize - 1, y + CellSize - 1, edge);
    DrawLine(x + CellSize - 1, y + CellSize - 1, x, y + CellSize - 1, edge);
    DrawLine(x, y + CellSize - 1, x, y, edge);
}

void DrawRow(int row, int value) {
    for (int c = 0; c < WellColumns; ++c)
        DrawCell(c, row, value);
}

void RedrawWellFrom(const Well& well, int top) {
    // well.cell is indexed [column][row], hence cell[c][r] for screen column c and row r.
    for (int r = LastRow; r >= top; --r)
        for (int c = WellColumns - 1; c >= 0; --c)
            DrawCell(c, r, well.cell[c][r]);
}

void DrawPiece(const Piece& piece) {
    PaintPiece(piece, piece.Type());
}

void ErasePiece(const Piece& piece) {
    PaintPiece(piece, 0);
}

void BlinkPiece(const Piece& piece) {
    for (int k = 0; k < 4; ++k) {
        ErasePiece(piece);
        SleepMs(20);
        DrawPiece(piece);
        SleepMs(30);
    }
}

void DrawGameScreen() {
    ClearWindow();
    DrawLine(0, 0, 513, 0, Black, 2);
    DrawLine(299, 0, 299, 677, Black, 2);
    DrawLine(0, 677, 513, 677, Black, 2);
    DrawLine(299, 162, 513, 162, Black, 2);
    DrawLine(513, 0, 513, 702, Black, 2);
    DrawLine(299, 405, 513, 405, Black, 2);
    const char* const labels[6] = {"niveau", "lignes", "score", "double", "triple", "tumblok"};
    for (int k = 0; k < 6; ++k)
        DrawString(351, 189 + 81 * k, labels[k], Blue);
}

void ShowPanel(const PanelNumbers& numbers) {
    DrawNumbers(numbers, Blue);
}

// White text over the same digits covers them; this is why it must be given the numbers that are
// on screen.
void WipePanel(const PanelNumbers& numbers) {
    DrawNumbers(numbers, White);
}

void ShowPauseWord() {
    DrawString(432, 270, "PAUSE", Red);
}

void WipePauseWord() {
    DrawString(432, 270, "PAUSE", White);
}
