/*
 * Paints the game with Vantor calls: each grid cell is a 32-pixel square whose colour comes from
 * its value, and every cell drawing, whether of the falling pair, the preview or a cell change
 * reported while fours go, passes through DrawCell. Texts are cleared by drawing them again in
 * White at the same spot.
 */
#include "screen.h"

namespace {

constexpr int CellSize = 32;
// Column 10 puts the preview at x = 320, clear of the well, which ends at 7 * 32 = 224 pixels.
constexpr int NextCol = 10;
constexpr int NextRow = 2;

}  // namespace

// EmptyCell and any value outside 1..4 give White, which ErasePair and EraseNextPair use to blank
// squares.
Color CellColour(int value) {
    switch (value) {
    case 1: return Blue;
    case 2: return Red;
    case 3: return Green;
    case 4: return Black;
    default: return White;
    }
}

void DrawCell(int col, int row, int value) {
    FillRect(CellSize * col, CellSize * row, CellSize, CellSize, CellColour(value));
}

void DrawPair(const Pair& pair) {
    DrawCell(pair.x1, pair.y1, pair.c1);
    DrawCell(pair.x2, pair.y2, pair.c2);
}

void ErasePair(const Pair& pair) {
    DrawCell(pair.x1, pair.y1, EmptyCell);
    DrawCell(pair.x2, pair.y2, EmptyCell);
}

void DrawNextPair(const Pair& next) {
    DrawCell(NextCol, NextRow, next.c1);
    DrawCell(NextCol, NextRow + 1, next.c2);
}

void EraseNextPair() {
    DrawCell(NextCol, NextRow, EmptyCell);
    DrawCell(NextCol, NextRow + 1, EmptyCell);
}

void DrawSide() {
    DrawLine(228, 0, 228, 480, Color(128, 128, 128), 8);
    DrawString(272, 256, "VOTRE SCORE EST :", Black);
    DrawString(320, 160, "NIVEAU", Black);
    DrawString(272, 320, "O : Tourne à gauche", Red);
    DrawString(272, 352, "L : Tourne à droite", Red);
    DrawString(272, 384, "K : Déplace à gauche", Red);
    DrawString(272, 416, "M : Déplace à droite", Red);
    DrawString(272, 448, "A : Descend rapido", Red);
}

// Callers erase by drawing the old text in White here, then the new one in Black, so both must use
// this same position.
void DrawLevelText(const std::string& text, const Color& colour) { DrawString(336, 192, text, colour); }

void DrawScoreText(const std::string& text, const Color& colour) { DrawString(336, 288, text, colour); }

void DrawGameOver(int score) {
    for (int row = 0; row < GridRows; ++row)
        for (int col = 0; col < GridCols; ++col) FillRect(CellSize * col, CellSize * row, CellSize, CellSize, Yellow);
    std::string text = std::to_string(score);
    DrawString(64, 192, "GAME OVER", Black);
    DrawString(16, 224, "VOTRE SCORE FINAL EST :", Black);
    DrawString(96, 256, text, Black);
    // Drawing the side title and score in White blanks them, leaving the final score only in the
    // well.
    DrawString(272, 256, "VOTRE SCORE EST :", White);
    DrawScoreText(text, White);
}
