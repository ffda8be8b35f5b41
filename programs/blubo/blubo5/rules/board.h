// The well: 18 rows of 10 cells, row 0 at the top, row 17 at the bottom.
#pragma once

constexpr int BoardRows = 18;
constexpr int BoardCols = 10;
constexpr int EmptyCell = -1;
constexpr int Colours = 4;  // blob colours are 0..3

struct Board {
    int cells[BoardRows][BoardCols];  // [row][col]

    Board();
    static bool Inside(int col, int row) { return col >= 0 && col < BoardCols && row >= 0 && row < BoardRows; }
    int Get(int col, int row) const { return cells[row][col]; }
    void Set(int col, int row, int value) { cells[row][col] = value; }
    bool Empty(int col, int row) const { return cells[row][col] == EmptyCell; }
};

// The game is over once a blob rests in the top row.
bool TopRowTaken(const Board& board);
