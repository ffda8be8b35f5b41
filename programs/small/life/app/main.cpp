// life: 400 generations of the Game of Life, drawing only the cells that change.
#include <Vantor.h>

#include "life_grid.h"

namespace {

const int Generations = 400;
const int LineWidth = 0;  // the thinnest line
const Color LiveColour = Red;

void DrawGrid(const LifeGrid& grid) {
    int end = LifeSize * grid.CellSize();
    for (int i = 0; i < LifeSize; ++i) {
        int at = grid.CellSize() * i;
        DrawLine(at, 0, at, end, Black, LineWidth);
        DrawLine(0, at, end, at, Black, LineWidth);
    }
}

void DrawCell(const LifeGrid& grid, int r, int c, bool alive) {
    CellSquare s = grid.Square(r, c);
    FillRect(s.x, s.y, s.size, s.size, alive ? LiveColour : White);
}

}  // namespace

int main() {
    LifeGrid grid;
    OpenWindow(LifeSize * grid.CellSize(), LifeSize * grid.CellSize());
    DrawGrid(grid);
    // The generator is left unseeded: every run starts from the same cells.
    grid.RandomFill(RandomNumber);
    // Only changes are drawn from here on, so the start is shown once.
    for (int r = 0; r < LifeSize; ++r)
        for (int c = 0; c < LifeSize; ++c)
            if (grid.Alive(r, c)) DrawCell(grid, r, c, true);
    SleepMs(400);
    for (int g = 0; g < Generations; ++g) {
        for (const CellChange& change : grid.Step()) DrawCell(grid, change.r, change.c, change.alive);
        SleepMs(100);
    }
    TerminateVantor(true);
    return 0;
}
