/*
 * Draws one player's well, panel and falling pair in that player's half of the window, shifted
 * right by SideX (0 or 300). Cells are 20 pixels apart, and each is drawn as a filled ellipse 21
 * pixels across, centred on its grid point. Every drawing batch is wrapped in balanced
 * NoRefreshPush/NoRefreshPop pairs, nested in DrawPanel. ShowDropRow draws a pair and then erases
 * it, so a pair passing by during a drop leaves no trace.
 */
#include "screen.h"
#include <string>
#include "pace.h"

namespace {

constexpr int CellSize = 20;
constexpr int BlobSize = CellSize + 1;

// The blob's top-left corner is half a cell before the grid point, e.g. row 3, column 2 for player
// 2 gives (300 + 40 - 10, 60 - 10) = (330, 50).
void FillCell(int row, int col, const Color& colour, int player) {
    FillEllipse(SideX(player) + CellSize * col - CellSize / 2, CellSize * row - CellSize / 2, BlobSize, BlobSize,
                colour);
}

void DrawTexts(int score, int delay, int level, int player) {
    int x0 = SideX(player);
    DrawString(x0 + 10, 380, " score " + std::to_string(score) + " vitesse: " + std::to_string(SpeedShown(delay)) +
                                 " km/h", Black);
    DrawString(x0 + 10, 400, " niveau " + std::to_string(level), Black);
    DrawString(x0 + 200, 200, "FUTUR", Blue);
}

// The next pair's nine cells are shown as a 3 × 3 grid at (190, 230) in the side: k % 3 is the
// column and k / 3 the row.
void DrawNextPair(const Pair& next, int player) {
    for (int k = 0; k < 9; ++k)
        FillEllipse(SideX(player) + 190 + CellSize * (k % 3), 230 + CellSize * (k / 3), BlobSize, BlobSize,
                    BlobColour(next.cells[k]));
}

}  // namespace

// Values 0–3 are the four blob colours and stones are black; every other value is drawn white.
Color BlobColour(int value) {
    switch (value) {
    case 0: return Blue;
    case 1: return Red;
    case 2: return Magenta;
    case 3: return Green;
    case StoneCell: return Black;
    default: return White;
    }
}

int SideX(int player) { return player == 2 ? 300 : 0; }

void DrawWellFrame(int player) { DrawRect(SideX(player) + 20, 2, 160, 360, Black, 4); }

// Clears the text strip and then repaints every cell of the board; the frame and texts are drawn
// again in each cell's pass.
void DrawPanel(const Board& board, int score, int delay, int level, const Pair& next, int player) {
    NoRefreshPush();
    FillRect(player == 2 ? 300 : 5, 370, 190, 60, White);
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            NoRefreshPush();
            FillCell(row, col, BlobColour(Cell(board, row, col)), player);
            DrawWellFrame(player);
            DrawTexts(score, delay, level, player);
            NoRefreshPop();
        }
    }
    DrawNextPair(next, player);
    NoRefreshPop();
}

void ErasePair(const Pair& pair, int player) {
    NoRefreshPush();
    for (int k = 0; k < 9; ++k)
        if (pair.cells[k] != EmptyCell) FillCell(PairCellRow(pair, k), PairCellCol(pair, k), White, player);
    DrawWellFrame(player);
    NoRefreshPop();
}

void DrawPairWindow(const Pair& pair, const Board& board, int player) {
    NoRefreshPush();
    for (int k = 0; k < 9; ++k) {
        int row = PairCellRow(pair, k), col = PairCellCol(pair, k);
        // Empty cells of the pair's window show the board's own cell there, so moving the window
        // doesn't blank the well under it.
        int value = pair.cells[k] != EmptyCell ? pair.cells[k] : CellOrEmpty(board, row, col);
        FillCell(row, col, BlobColour(value), player);
    }
    DrawWellFrame(player);
    NoRefreshPop();
}

// Called for each row a dropping pair passes, through TryKeyOn's callback.
void ShowDropRow(const Pair& pair, const Board& board, int player) {
    DrawWellFrame(player);
    DrawPairWindow(pair, board, player);
    DrawWellFrame(player);
    ErasePair(pair, player);
}

// Waits for a key before returning, so each check that shows a message holds the game until a key
// is pressed.
void ShowMessage(const char* message, int player) {
    DrawString(SideX(player) + 78, 200, message, Black);
    GetKey();
}
