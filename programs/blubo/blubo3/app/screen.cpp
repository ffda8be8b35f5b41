/*
 * Draws blubo3 in the window: a table maps cell values to colours, blobs sit 40 pixels apart
 * starting from (10, 10) for seen row 1, and a pair is drawn or erased cell by cell from
 * PairCells. The table is filled only by SetUpColours, which must run before anything is drawn.
 */
#include "screen.h"

namespace {

Color colours[Colours + 1];

}  // namespace

void SetUpColours() {
    colours[0] = White;
    colours[1] = Blue;
    colours[2] = Green;
    colours[3] = Yellow;
    colours[4] = Red;
    colours[5] = Black;
}

// Values outside 0..Colours are drawn white, the colour of an empty cell.
Color BlobColour(int value) { return value >= 0 && value <= Colours ? colours[value] : White; }

void DrawBlob(int row, int col, int value) {
    if (row < FirstVisibleRow) return;
    // Row 1, column 0 gives (10, 10), the top left corner of the white well.
    FillEllipse(40 * col + 10, 40 * row - 30, 41, 41, BlobColour(value));
}

void DrawPair(const Pair& pair) {
    BlobCell cells[2];
    PairCells(pair, cells);
    for (const BlobCell& blob : cells) DrawBlob(blob.row, blob.col, blob.colour);
}

void ErasePair(const Pair& pair) {
    BlobCell cells[2];
    PairCells(pair, cells);
    for (const BlobCell& blob : cells) DrawBlob(blob.row, blob.col, EmptyCell);
}

void DrawLanded(const BlobCell cells[2]) {
    for (int k = 0; k < 2; ++k) DrawBlob(cells[k].row, cells[k].col, cells[k].colour);
}

void DrawScore(int score) {
    // The black box clears the previous number before the new one is drawn.
    FillRect(350, 270, 50, 15, Black);
    DrawString(350, 270, std::to_string(score), White);
}

void ShowPicture(const char* file, int x, int y, int w, int h, const char* caption) {
    Color* pixels = nullptr;
    int pw = 0, ph = 0;
    if (LoadColorImage(file, pixels, pw, ph)) {
        OffscreenBitmap picture(pw, ph);
        picture.PutColorImage(0, 0, pixels, pw, ph);
        PutOffscreenBitmap(x, y, picture);
        delete[] pixels;
        return;
    }
    FillRect(x, y, w, h, Color(40, 40, 120));
    FillRect(x + 3, y + 3, w - 6, h - 6, Color(90, 90, 180));
    DrawString(x + 8, y + h / 2 - 6, caption, White);
}
