// The well: 16 rows of 7 cells. Row 0 is a hidden row above the well where a
// new pair enters; rows 1..15 are seen, row 15 at the bottom.
#pragma once

constexpr int BoardRows = 16;
constexpr int BoardCols = 7;
constexpr int FirstVisibleRow = 1;
constexpr int BottomRow = 15;
constexpr int EmptyCell = 0;
constexpr int Colours = 5;  // blob colours are 1..5
constexpr int StartDelay = 60;

struct Board {
    int cells[BoardRows][BoardCols];  // [row][col]
    int score;
    int delay;  // ms; a fall step lasts four times as long

    Board();
    static bool Inside(int row, int col) { return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols; }
    int At(int row, int col) const { return cells[row][col]; }
    bool Empty(int row, int col) const { return cells[row][col] == EmptyCell; }
};

// The cell where every pair shows itself first: once it is taken, the game is over.
inline bool SpawnCellTaken(const Board& board) { return !board.Empty(1, 3); }

// The pause of a key read for a score: 50 ms from 20 points, 40 from 40, 30 from 60.
int DelayForScore(int score, int delay);
