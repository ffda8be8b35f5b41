// Over many seeds, every maze is playable: a walled border, corridors forming
// one tree, an open exit in the last inner column, objects counted right, and
// a wall outline that has every side between a corridor and a wall exactly once.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

#include "labyrinth.h"

namespace {

// A small deterministic generator standing for the library's RandomNumber.
RandomSource Lcg(unsigned seed) {
    auto state = std::make_shared<unsigned>(seed);
    return [state] {
        *state = *state * 1103515245u + 12345u;
        return int((*state >> 16) & 0x7FFF);
    };
}

bool Open(const Labyrinth& m, int x, int y) { return m.Cell(x, y) != WallCell; }

using Edge = std::pair<std::pair<int, int>, std::pair<int, int>>;  // unit segment, ordered ends

Edge UnitEdge(int x0, int y0, int x1, int y1) {
    auto a = std::make_pair(x0, y0), b = std::make_pair(x1, y1);
    return a < b ? Edge(a, b) : Edge(b, a);
}

}  // namespace

TEST(Maze, EveryMazeOfManySeedsIsPlayable) {
    for (unsigned seed = 1; seed <= 300; seed++) {
        Labyrinth m(20, 30, 5, 5, 10, 0.5, Lcg(seed));
        SCOPED_TRACE(seed);
        // The border is wall.
        for (int x = 0; x < m.width; x++) ASSERT_TRUE(m.Cell(x, 0) == WallCell && m.Cell(x, m.height - 1) == WallCell);
        for (int y = 0; y < m.height; y++) ASSERT_TRUE(m.Cell(0, y) == WallCell && m.Cell(m.width - 1, y) == WallCell);
        // The exit is open in column 18, with no object on it or on the start.
        ASSERT_EQ(m.exitX, 18);
        ASSERT_EQ(m.Cell(m.exitX, m.exitY), OpenCell);
        ASSERT_EQ(m.Cell(1, 1), OpenCell);
        // Objects: counted right, one pyramid each.
        int objects = 0, open = 0, adjacencies = 0;
        for (int y = 0; y < m.height; y++)
            for (int x = 0; x < m.width; x++) {
                if (m.Cell(x, y) == ObjectCell) objects++;
                if (!Open(m, x, y)) continue;
                open++;
                if (Open(m, x + 1, y)) adjacencies++;
                if (Open(m, x, y + 1)) adjacencies++;
            }
        ASSERT_EQ(objects, m.objectCount);
        ASSERT_EQ(int(m.objectCells.size()), m.objectCount);
        ASSERT_EQ(m.objectPoints.size(), size_t(15 * m.objectCount));
        // The corridors are one tree: all reached from the start, one link fewer than cells.
        std::set<std::pair<int, int>> seen{{1, 1}};
        std::queue<std::pair<int, int>> todo;
        todo.push({1, 1});
        while (!todo.empty()) {
            auto c = todo.front();
            todo.pop();
            for (const auto& h : Headings) {
                std::pair<int, int> n(c.first + h[0], c.second + h[1]);
                if (Open(m, n.first, n.second) && seen.insert(n).second) todo.push(n);
            }
        }
        ASSERT_EQ(int(seen.size()), open);
        ASSERT_EQ(adjacencies, open - 1);
        // The outline: every side between a corridor and a wall exactly once, nothing else.
        std::map<Edge, int> traced;
        int L = m.wallPointCount;
        for (int i = 0; i < L; i++) {
            int j = (i + 1) % L;
            int x0 = int(m.wallPoints[3 * i]), y0 = int(m.wallPoints[3 * i + 1]);
            int x1 = int(m.wallPoints[3 * j]), y1 = int(m.wallPoints[3 * j + 1]);
            ASSERT_TRUE(x0 == x1 || y0 == y1);
            int dx = (x1 > x0) - (x1 < x0), dy = (y1 > y0) - (y1 < y0);
            for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy) traced[UnitEdge(x, y, x + dx, y + dy)]++;
        }
        std::map<Edge, int> expected;
        for (int y = 1; y < m.height - 1; y++)
            for (int x = 1; x < m.width - 1; x++) {
                if (!Open(m, x, y)) continue;
                if (!Open(m, x + 1, y)) expected[UnitEdge(x + 1, y, x + 1, y + 1)]++;
                if (!Open(m, x - 1, y)) expected[UnitEdge(x, y, x, y + 1)]++;
                if (!Open(m, x, y + 1)) expected[UnitEdge(x, y + 1, x + 1, y + 1)]++;
                if (!Open(m, x, y - 1)) expected[UnitEdge(x, y, x + 1, y)]++;
            }
        ASSERT_EQ(traced, expected);
        // Two triangles per outline segment, upper points at the wall height.
        ASSERT_EQ(m.wallTriangles.size(), size_t(6 * L));
        ASSERT_EQ(m.wallPoints[3 * L + 2], 5);
    }
}

TEST(Maze, RemovingAnObjectOpensItsCellAndFlattensItsPyramid) {
    Labyrinth m(20, 30, 1, 5, 10, 0.5, Lcg(7));  // one cell in two holds an object
    ASSERT_GT(m.objectCount, 1);
    auto cell = m.objectCells[1];
    m.RemoveObject(cell.first, cell.second);
    EXPECT_EQ(m.Cell(cell.first, cell.second), OpenCell);
    for (int i = 15; i < 30; i++) EXPECT_EQ(m.objectPoints[i], 0);
    EXPECT_NE(m.objectPoints[0], 0);  // the others stay
}
