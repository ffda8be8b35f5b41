/*
 * Tests of the tumblok3 Matrix: cell storage and bounds, copying, the seven shapes laid in a 4 by
 * 4 box, quarter turns, and PieceFits against a board from BoardWith. The last test drives the
 * trial turn through SteerPiece. Cells are compared as sets of (row, column) pairs holding a
 * non-zero value, so the tests check which cells are filled, not the order they are scanned in.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "board_picture.h"
#include "fall.h"
#include "matrix.h"

using Cell = std::pair<int, int>;

static std::set<Cell> Filled(const Matrix& m) {
    std::set<Cell> cells;
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Cols(); ++j)
            if (m.Get(i, j))
                cells.insert({i, j});
    return cells;
}

// Shape k, turned the given number of quarter turns inside its 4 by 4 box.
static Matrix Piece(int k, int turns = 0) {
    Matrix p(4, 4);
    p.SetShape(k);
    for (int t = 0; t < turns; ++t)
        p.RotatePiece();
    return p;
}

TEST(Tumblok3Matrix, CellsAreStoredColumnByColumnAndStartAtZero) {
    Matrix m(3, 2);
    EXPECT_EQ(m.Rows(), 3);
    EXPECT_EQ(m.Cols(), 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(m.Get(r, c), 0);
    // Cells (2, 0) and (0, 1) lie off the diagonal, so swapped row and column indexes would touch
    // the wrong cell and fail.
    m.Set(2, 0, 5);
    m.Set(0, 1, 7);
    EXPECT_EQ(m.Get(2, 0), 5);
    EXPECT_EQ(m.Get(0, 1), 7);
    EXPECT_TRUE(m.Inside(2, 1));
    // One step past each edge, negative indexes included, must count as outside.
    for (Cell outside : {Cell{-1, 0}, Cell{3, 0}, Cell{0, -1}, Cell{0, 2}})
        EXPECT_FALSE(m.Inside(outside.first, outside.second));
}

TEST(Tumblok3Matrix, ACopyHasCellsOfItsOwnAndKeepsPlaceAndType) {
    Matrix original = Piece(3);
    original.x = 4;
    original.y = 7;
    // The copy must own its cells: writing to it and turning it below must leave original
    // untouched.
    Matrix copy = original;
    EXPECT_EQ(copy.type, 3);
    EXPECT_EQ(copy.x, 4);
    EXPECT_EQ(copy.y, 7);
    copy.Set(0, 0, 9);
    copy.RotatePiece();
    EXPECT_EQ(original.Get(0, 0), 0);
    EXPECT_EQ(Filled(original), Filled(Piece(3)));
    // Taking the next piece: the falling one gets its cells and its type.
    Matrix falling = Piece(1);
    {
        Matrix next = Piece(6);
        // next goes out of scope right after this, so falling must hold its own cells after the
        // assignment.
        falling = next;
    }
    EXPECT_EQ(falling.type, 6);
    falling.RotatePiece();
    // The turn must carry the colour value, here 6, to the new cells, not just a 1.
    for (Cell c : Filled(falling))
        EXPECT_EQ(falling.Get(c.first, c.second), 6) << "a turned piece keeps its colour";
}

TEST(Tumblok3Matrix, TheSevenShapesHoldTheirNumber) {
    // Each set lists a shape's four (row, column) cells. All lie in box rows 1 and 2, except the
    // bar, which lies along row 2.
    const std::set<Cell> expected[7] = {
        {{2, 0}, {2, 1}, {2, 2}, {2, 3}}, {{1, 1}, {2, 1}, {2, 2}, {2, 3}}, {{1, 2}, {2, 0}, {2, 1}, {2, 2}},
        {{1, 2}, {2, 1}, {2, 2}, {2, 3}}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, {{1, 2}, {1, 3}, {2, 1}, {2, 2}},
        {{1, 0}, {1, 1}, {2, 1}, {2, 2}},
    };
    for (int k = 1; k <= 7; ++k) {
        Matrix p(4, 4);
        p.NewPiece(k - 1 + 7 * 321);  // random % 7 + 1 picks shape k
        // NewPiece also records the shape number in type, and each filled cell holds that number.
        EXPECT_EQ(p.type, k);
        EXPECT_EQ(Filled(p), expected[k - 1]) << "shape " << k;
        for (Cell c : Filled(p))
            EXPECT_EQ(p.Get(c.first, c.second), k);
    }
}

TEST(Tumblok3Matrix, FourTurnsGiveTheSameShapeAndATurnIsCounterClockwise) {
    for (int k = 1; k <= 7; ++k) {
        Matrix p = Piece(k);
        for (int t = 0; t < 4; ++t) {
            p.RotatePiece();
            // Every turn must keep exactly four cells, so no cell is lost or doubled partway
            // through the cycle.
            EXPECT_EQ(Filled(p).size(), 4u);
        }
        EXPECT_EQ(Filled(p), Filled(Piece(k))) << "shape " << k;
    }
    // A single corner cell shows the direction: (0, 0) ends at (3, 0), so cell (r, c) goes to (3 -
    // c, r).
    Matrix corner(4, 4);
    corner.type = 2;
    corner.Set(0, 0, 2);  // top-left
    corner.RotatePiece();
    EXPECT_EQ(Filled(corner), (std::set<Cell>{{3, 0}}));  // to the bottom-left
    // The bar lies in box row 2, stands in column 2, lies in row 1, stands in column 1.
    EXPECT_EQ(Filled(Piece(1, 1)), (std::set<Cell>{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(Filled(Piece(1, 2)), (std::set<Cell>{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(Filled(Piece(1, 3)), (std::set<Cell>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST(Tumblok3Matrix, APieceFitsOnEmptyBoardCellsOnlyAndNeverOutsideTheBoard) {
    const Matrix board = BoardWith({{10, "....3....."}});
    struct Case { const char* what; int k, turns, x, y; bool fits; };
    // There is one settled cell, at column 5 of row 10. The cases show walls at columns 0 and 11
    // and the floor at row 20: a lying bar at x = 7 covers columns 7..10 and fits, while at x = 8
    // it reaches column 11 and does not.
    const Case cases[] = {
        {"open well", 1, 0, 3, 1, true},
        {"bar against the left wall", 1, 0, 1, 5, true},
        {"bar in the left wall", 1, 0, 0, 5, false},
        {"bar against the right wall", 1, 0, 7, 5, true},
        {"bar in the right wall", 1, 0, 8, 5, false},
        {"on the floor", 1, 0, 3, 17, true},         // box row 2 on row 19
        {"in the floor", 1, 0, 3, 18, false},
        {"on a settled cell", 1, 0, 3, 8, false},    // box row 2 on row 10, columns 3..6
        {"beside a settled cell", 1, 0, 6, 8, true},  // columns 6..9
        {"empty box cells may lie anywhere", 5, 0, -1, -1, false},
        {"standing bar at x = -1 lies in column 1", 1, 1, -1, 5, true},
        {"bar lying in box row 1 at the top", 1, 2, 3, -1, true},
        // Past the array's edges: below the floor, above the top, beside the walls.
        {"standing bar at x = -1 turned", 1, 2, -1, 5, false},  // column -1
        {"standing bar in box column 1 at x = 9 turned", 1, 0, 9, 5, false},  // column 12
        {"bar lying in box row 1 at y = 18 turned", 1, 3, 3, 18, false},  // row 21
        {"above the top", 1, 2, 3, -2, false},
    };
    // The last four cases put a filled cell beyond the board array itself (column -1 or 12, row 21
    // or -1) and must answer false.
    for (const Case& c : cases)
        EXPECT_EQ(Piece(c.k, c.turns).PieceFits(board, c.x, c.y), c.fits) << c.what;
}

TEST(Tumblok3Fall, TheTrialTurnIsRefusedWhereTheTurnedPieceWouldLeaveTheBoard) {
    const Matrix board = BoardWith({});
    KeyFlags turn;
    turn.dessus = true;
    struct Case { const char* what; int turns, x, y; };
    // Each start fits, but the turned bar would run off the board. Turns 1 at x = -1 would lie in
    // row 6 over columns -1..2. Turns 3 at x = 9 would lie in row 7 over columns 9..12. Turns 2 at
    // y = 18 would stand in column 4 over rows 18..21.
    const Case cases[] = {
        {"standing in box column 2 at x = -1", 1, -1, 5},
        {"standing in box column 1 at x = 9", 3, 9, 5},
        {"lying in box row 1 at y = 18", 2, 3, 18},
    };
    for (const Case& c : cases) {
        Matrix p = Piece(1, c.turns);
        p.x = c.x;
        p.y = c.y;
        ASSERT_TRUE(p.PieceFits(board, p.x, p.y)) << c.what;
        SteerPiece(p, board, turn);
        // A refused turn must leave both the shape and the place as they were.
        EXPECT_EQ(Filled(p), Filled(Piece(1, c.turns))) << c.what;
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
    // Where there is room the same turn goes through.
    Matrix free = Piece(1, 1);
    free.x = 3;
    free.y = 5;
    // At x = 3, y = 5 the turned bar lies in row 6 over columns 3..6, all free.
    SteerPiece(free, board, turn);
    EXPECT_EQ(Filled(free), Filled(Piece(1, 2)));
}
