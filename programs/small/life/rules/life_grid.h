// Conway's Game of Life on a fixed grid that does not wrap around.
#pragma once
#include <functional>
#include <vector>

const int LifeSize = 40;

// A cell that is born or dies in a generation.
struct CellChange {
    int r, c;
    bool alive;
    bool operator==(const CellChange& o) const { return r == o.r && c == o.c && alive == o.alive; }
};

// Where cell (r, c) is drawn: the row index runs along x.
struct CellSquare {
    int x, y, size;
};

class LifeGrid {
public:
    // All cells dead; cells are cellSize pixels apart on the screen.
    explicit LifeGrid(int cellSize = 10) : cells_(LifeSize * LifeSize, 0), cellSize_(cellSize) {}

    bool Alive(int r, int c) const { return cells_[LifeSize * r + c] != 0; }
    void Set(int r, int c, bool alive) { cells_[LifeSize * r + c] = alive ? 1 : 0; }

    // Row 0 stays dead; every other cell, row by row, lives when its number is even.
    void RandomFill(const std::function<int()>& random);

    // Live cells among the eight neighbours inside the grid.
    int CountNeighbours(int r, int c) const;

    // One generation, every count taken on the cells before it: a dead cell
    // with 3 neighbours is born, a live one with fewer than 2 or more than 3
    // dies. Returns the births and deaths in the order of the cells.
    std::vector<CellChange> Step();

    // The square of cell (r, c), inside the grid lines.
    CellSquare Square(int r, int c) const { return {cellSize_ * r + 2, cellSize_ * c + 2, cellSize_ - 2}; }
    int CellSize() const { return cellSize_; }

private:
    std::vector<unsigned char> cells_;  // cell (r, c) at 40 r + c; 0 dead, 1 alive
    int cellSize_;
};
