/*
 * Draws blubo2 on a window grid of 40-pixel cells. A blob is a 41-pixel disc of its colour with
 * eyes and brows on top; it frowns while it falls and smiles once it rests. Erasing paints the
 * same disc white, so the pair moves on screen by EraseCell followed by a draw. DrawFrame and
 * DrawScoreText lay out the side panel to the right of the well.
 */
#include "faces.h"

namespace {

// Cell (col, row) starts at pixel (40 * col, 40 * row); the discs are 41 wide, so neighbouring
// discs overlap by one pixel.
constexpr int CellSize = 40;

void DrawBrows(int x, int y, const Color& colour) {
    FillRect(x + 10, y + 5, 5, 2, colour);
    FillRect(x + 24, y + 5, 5, 2, colour);
}

void DrawEyes(int x, int y, const Color& white, const Color& pupil) {
    FillEllipse(x + 8, y + 8, 11, 11, white);
    FillEllipse(x + 22, y + 8, 11, 11, white);
    FillEllipse(x + 12, y + 10, 7, 7, pupil);
    FillEllipse(x + 22, y + 10, 7, 7, pupil);
}

// The body-coloured rectangle paints over the top six rows of the white disc, leaving only its
// lower curve, which reads as a smile.
void DrawSmile(int x, int y, const Color& body) {
    FillEllipse(x + 12, y + 19, 17, 17, White);
    FillRect(x + 10, y + 19, 20, 6, body);
}

}  // namespace

// Values 1..6 map to the six blob colours; any other value, the empty value 0 included, is drawn
// white like an erased cell.
Color BlobColour(int value) {
    switch (value) {
    case 1: return Color(0, 175, 0);
    case 2: return Red;
    case 3: return Blue;
    case 4: return Color(250, 150, 120);
    case 5: return Color(200, 0, 200);
    case 6: return Yellow;
    default: return White;
    }
}

void DrawFallingFace(int col, int row, int value) {
    int x = CellSize * col, y = CellSize * row;
    FillEllipse(x, y, 41, 41, BlobColour(value));
    DrawEyes(x, y, White, Black);
    FillRect(x + 10, y + 27, 20, 2, Black);
    DrawBrows(x, y, Black);
}

void DrawRestingFace(int col, int row, int value) {
    int x = CellSize * col, y = CellSize * row;
    Color body = BlobColour(value);
    FillEllipse(x, y, 41, 41, body);
    DrawEyes(x, y, White, Black);
    DrawSmile(x, y, body);
    DrawBrows(x, y, Black);
}

void EraseCell(int col, int row) {
    FillEllipse(CellSize * col, CellSize * row, 41, 41, White);
}

void DrawPair(const Pair& pair) {
    DrawFallingFace(pair.x1, pair.y1, pair.c1);
    DrawFallingFace(pair.x2, pair.y2, pair.c2);
}

void ErasePair(const Pair& pair) {
    EraseCell(pair.x1, pair.y1);
    EraseCell(pair.x2, pair.y2);
}

void DrawBoard(const BlobGrid& grid) {
    for (int row = 0; row < GridRows; ++row)
        for (int col = 0; col < GridCols; ++col)
            if (grid.Get(col, row) != EmptyCell) DrawRestingFace(col, row, grid.Get(col, row));
}

void DrawFrame() {
    // The line at x 240 closes the well of 6 columns of 40 pixels. The box from x 348 to 455 and y
    // 0 to 48 holds the next pair, which is drawn at columns 9 and 10, pixels 360 to 441.
    FillRect(240, 0, 3, 480, Black);
    FillRect(348, 0, 3, 45, Black);
    FillRect(452, 0, 3, 45, Black);
    FillRect(348, 45, 107, 3, Black);
}

// The score is removed by drawing the same text again in white, so the caller must keep the text
// it drew.
void DrawScoreText(const std::string& text, const Color& colour) {
    DrawString(500, 150, text, colour);
}

void DrawLost() {
    for (int row = 0; row < GridRows; ++row) {
        for (int col = 0; col < GridCols; ++col) {
            int x = CellSize * col, y = CellSize * row;
            FillEllipse(x, y, 41, 41, Black);
            DrawEyes(x, y, White, White);
            FillEllipse(x + 12, y + 19, 17, 17, White);
            FillRect(x + 10, y + 19, 20, 6, Black);
            DrawBrows(x, y, White);
            DrawString(x, y + 13, "Perdu", Red);
        }
    }
}
