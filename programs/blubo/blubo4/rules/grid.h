// The well: 7 columns of 15 cells, row 0 at the top. The falling pair is
// held in the grid while it falls.
#pragma once
#include <vector>

constexpr int GridCols = 7;
constexpr int GridRows = 15;
constexpr int EmptyCell = 0;
constexpr int Colours = 4;  // blob values are 1..4

class Grid {
public:
    Grid() : cells(GridCols * GridRows, EmptyCell) {}

    static bool Inside(int col, int row) { return col >= 0 && col < GridCols && row >= 0 && row < GridRows; }
    int Get(int col, int row) const { return cells[col + row * GridCols]; }
    void Set(int col, int row, int value) { cells[col + row * GridCols] = value; }
    bool Empty(int col, int row) const { return Get(col, row) == EmptyCell; }

private:
    std::vector<int> cells;  // element col + row * GridCols
};

struct CellAt {
    int col, row;
};

// The level for a score: one more every 500 points, 10 at most.
int LevelForScore(int score, int level);
