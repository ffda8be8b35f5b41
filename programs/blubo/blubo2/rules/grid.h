// The well: 6 columns of 12 cells, row 0 at the top.
#pragma once
#include <vector>

constexpr int GridCols = 6;
constexpr int GridRows = 12;
constexpr int EmptyCell = 0;
constexpr int Colours = 6;  // blob colours are 1..6

class BlobGrid {
public:
    BlobGrid() : cells(GridCols * GridRows, EmptyCell) {}

    static bool Inside(int col, int row) { return col >= 0 && col < GridCols && row >= 0 && row < GridRows; }

    int Get(int col, int row) const { return cells[col + row * GridCols]; }
    void Set(int col, int row, int value) { cells[col + row * GridCols] = value; }
    void Clear();
    void CopyInto(BlobGrid& other) const { other.cells = cells; }

    bool operator==(const BlobGrid& other) const { return cells == other.cells; }

private:
    std::vector<int> cells;  // element col + row * GridCols
};
