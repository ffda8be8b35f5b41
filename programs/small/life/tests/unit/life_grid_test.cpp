// The grid's neighbours, generations and the changes they report for drawing.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "life_grid.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// Builds an otherwise dead grid with the given cells alive.
LifeGrid Make(const Cells& alive) {
    LifeGrid g;
    for (auto [r, c] : alive) g.Set(r, c, true);
    return g;
}

// Collects the live cells as a set, so comparisons ignore order.
Cells Living(const LifeGrid& g) {
    Cells s;
    for (int r = 0; r < LifeSize; ++r)
        for (int c = 0; c < LifeSize; ++c)
            if (g.Alive(r, c)) s.insert({r, c});
    return s;
}

}  // namespace

TEST(LifeGrid, NeighboursStopAtTheBorder) {
    LifeGrid full;
    for (int r = 0; r < LifeSize; ++r)
        for (int c = 0; c < LifeSize; ++c) full.Set(r, c, true);
    // On a full grid each count is the number of in-grid neighbours: 3 at a corner, 5 on an edge,
    // 8 inside.
    struct { int r, c, n; } cases[] = {
        {0, 0, 3}, {39, 39, 3}, {0, 39, 3}, {39, 0, 3},  // corners
        {0, 17, 5}, {39, 5, 5}, {20, 0, 5}, {8, 39, 5},   // edges
        {1, 1, 8}, {20, 20, 8}, {38, 38, 8},              // inside
    };
    for (auto k : cases) EXPECT_EQ(full.CountNeighbours(k.r, k.c), k.n) << k.r << "," << k.c;
    // A cell does not count itself.
    EXPECT_EQ(Make({{5, 5}}).CountNeighbours(5, 5), 0);
    EXPECT_EQ(Make({{5, 5}}).CountNeighbours(6, 6), 1);
}

TEST(LifeGrid, BlinkerHasPeriodTwoAndReportsItsFourChanges) {
    Cells across = {{10, 9}, {10, 10}, {10, 11}}, down = {{9, 10}, {10, 10}, {11, 10}};
    LifeGrid g = Make(across);
    std::vector<CellChange> first = g.Step();
    EXPECT_EQ(Living(g), down);
    // The changes come in row-major order: (9, 10) is born before (10, 9) dies, and (11, 10) comes
    // last.
    EXPECT_EQ(first, (std::vector<CellChange>{{9, 10, true}, {10, 9, false}, {10, 11, false}, {11, 10, true}}));
    g.Step();
    EXPECT_EQ(Living(g), across);
}

TEST(LifeGrid, BlockIsNeverRedrawn) {
    Cells block = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};  // in the corner, where the border cuts neighbours off
    LifeGrid g = Make(block);
    // Every block cell has 3 live neighbours and no dead cell around it has 3, so Step reports
    // nothing.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(g.Step().empty());
    EXPECT_EQ(Living(g), block);
}

TEST(LifeGrid, GliderMovesAllAtOnce) {
    // Cells (r, c); r runs along x on the screen.
    LifeGrid g = Make({{5, 6}, {6, 7}, {7, 5}, {7, 6}, {7, 7}});
    g.Step();
    EXPECT_EQ(Living(g), (Cells{{6, 5}, {6, 7}, {7, 6}, {7, 7}, {8, 6}}));
    // Four generations bring the glider back to its shape, shifted by (+1, +1).
    for (int i = 0; i < 3; ++i) g.Step();
    EXPECT_EQ(Living(g), (Cells{{6, 7}, {7, 8}, {8, 6}, {8, 7}, {8, 8}}));  // one cell further diagonally
}

TEST(LifeGrid, ChangesAreExactlyTheCellsThatDiffer) {
    LifeGrid g;
    unsigned s = 99;
    g.RandomFill([&] { return int((s = s * 214013u + 2531011u) >> 16 & 0x7FFF); });
    for (int gen = 0; gen < 30; ++gen) {
        // The copy keeps the previous generation so the cells that differ can be recomputed one by
        // one.
        LifeGrid before = g;
        std::vector<CellChange> changes = g.Step();
        std::vector<CellChange> differ;
        for (int r = 0; r < LifeSize; ++r)
            for (int c = 0; c < LifeSize; ++c)
                if (before.Alive(r, c) != g.Alive(r, c)) differ.push_back({r, c, g.Alive(r, c)});
        EXPECT_EQ(changes, differ) << gen;
    }
}

TEST(LifeGrid, RandomFillLeavesRowZeroDeadAndTakesEvenNumbersAsAlive) {
    LifeGrid g;
    int next = 0, calls = 0;
    g.RandomFill([&] { calls++; return next++; });  // 0, 1, 2, ...: even, odd, even ...
    // Rows 1 to 39 take one number per cell: 39 × 40 = 1560 calls.
    EXPECT_EQ(calls, 39 * 40);
    for (int c = 0; c < LifeSize; ++c) EXPECT_FALSE(g.Alive(0, c));
    EXPECT_TRUE(g.Alive(1, 0));
    EXPECT_FALSE(g.Alive(1, 1));
    // (39, 38) receives number 38 × 40 + 38 = 1558, which is even, so it lives; (39, 39) receives
    // 1559 and stays dead.
    EXPECT_TRUE(g.Alive(39, 38));
    EXPECT_FALSE(g.Alive(39, 39));
}

TEST(LifeGrid, CellSquaresSitInsideTheGridLines) {
    LifeGrid g;
    // With the default 10-pixel spacing: x = 10 × 3 + 2, y = 10 × 7 + 2, size 10 − 2.
    CellSquare s = g.Square(3, 7);
    EXPECT_EQ(s.x, 32);
    EXPECT_EQ(s.y, 72);
    EXPECT_EQ(s.size, 8);
}
