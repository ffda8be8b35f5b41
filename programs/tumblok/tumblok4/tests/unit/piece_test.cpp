#include <gtest/gtest.h>

#include <set>
#include <string>

#include "piece.h"
#include "well_picture.h"

static std::set<int> FilledIndexes(const Piece& p) {
    std::set<int> cells;
    for (int i = 0; i < 16; ++i)
        if (p.cell[i])
            cells.insert(i);
    return cells;
}

static Piece Shape(int k, int turns, int x, int y) {
    Piece p{};
    p.SetShape(k);
    for (int t = 0; t < turns; ++t)
        p.RotatePiece();
    p.x = x;
    p.y = y;
    return p;
}

// The bar (shape 2) lies in box row 1; one turn stands it in column 1, two lay
// it in row 2, three stand it in column 2.
const int Bar = 2;

TEST(Tumblok4Piece, TheSevenShapes) {
    const std::set<int> expected[ShapeCount] = {
        {1, 2, 5, 6}, {1, 5, 9, 13}, {1, 5, 9, 10}, {2, 6, 9, 10}, {1, 5, 6, 10}, {2, 5, 6, 9}, {1, 5, 6, 9},
    };
    for (int k = 1; k <= ShapeCount; ++k) {
        Piece p{};
        p.x = 6;
        p.y = 3;
        p.NewPiece(k - 1 + 7 * 77);  // random % 7 + 1 picks shape k
        EXPECT_EQ(FilledIndexes(p), expected[k - 1]) << "shape " << k;
        EXPECT_EQ(p.x, 6) << "the position is left as it was";
        EXPECT_EQ(p.y, 3);
    }
}

TEST(Tumblok4Piece, FourTurnsGiveTheSameShapeAndATurnIsCounterClockwise) {
    for (int k = 1; k <= ShapeCount; ++k) {
        Piece p = Shape(k, 0, 6, 0);
        for (int t = 0; t < 4; ++t) {
            p.RotatePiece();
            EXPECT_EQ(FilledIndexes(p).size(), 4u);
        }
        EXPECT_EQ(FilledIndexes(p), FilledIndexes(Shape(k, 0, 6, 0))) << "shape " << k;
    }
    // The cycles of cell indexes: 0 takes 12's value, 12 takes 15's, ...
    const int from[16] = {12, 15, 3, 0, 13, 11, 2, 4, 14, 7, 1, 8, 9, 10, 6, 5};
    const int to[16] = {0, 12, 15, 3, 4, 13, 11, 2, 8, 14, 7, 1, 5, 9, 10, 6};
    for (int n = 0; n < 16; ++n) {
        Piece p{};
        p.cell[from[n]] = 1;
        p.RotatePiece();
        EXPECT_EQ(FilledIndexes(p), std::set<int>{to[n]}) << "cell " << from[n];
    }
    // Top-right (column 3, row 0: index 12) goes to top-left: counter-clockwise.
    EXPECT_EQ(FilledIndexes(Shape(Bar, 1, 0, 0)), (std::set<int>{4, 5, 6, 7}));
    EXPECT_EQ(FilledIndexes(Shape(Bar, 2, 0, 0)), (std::set<int>{2, 6, 10, 14}));
    EXPECT_EQ(FilledIndexes(Shape(Bar, 3, 0, 0)), (std::set<int>{8, 9, 10, 11}));
}

TEST(Tumblok4Piece, OnlyTheCellsBelowThePieceAreLookedAt) {
    // A settled cell in column 5 of row 10, column 9 holds cells from row 12 down.
    const Well well = WellWith({{10, "....X....."}, {12, "........X."}, {13, "........X."}, {14, "........X."},
                                {15, "........X."}, {16, "........X."}, {17, "........X."}, {18, "........X."}});
    struct Case { const char* what; int k, turns, x, y; bool fits; };
    const Case cases[] = {
        {"free", Bar, 0, 2, 3, true},                 // row 3, columns 1..4
        {"above a settled cell", Bar, 0, 3, 9, false},  // row 9, columns 2..5
        {"overlapping it", Bar, 0, 3, 10, true},      // row 10 over the cell, row 11 free below
        {"on the floor", Bar, 0, 2, 18, false},       // row 18
        {"above the floor", Bar, 0, 2, 17, true},     // row 17
        {"above a wall", Bar, 1, 0, 5, false},        // standing in column 0
        {"standing against the left wall", Bar, 3, 0, 5, true},  // column 1
        {"standing against the right wall", Bar, 1, 10, 5, true},  // column 10
        // Below places outside the array hold the piece up.
        {"lying at x = 0", Bar, 0, 0, 5, false},      // column -1
        {"lying at x = 10", Bar, 2, 10, 5, false},    // column 12
        {"standing on rows 16..19", Bar, 1, 4, 17, false},  // looks at row 20
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shape(c.k, c.turns, c.x, c.y).PieceFits(well), c.fits) << c.what;
}

TEST(Tumblok4Piece, KeysAreRefusedWhereThePieceCouldNotGoDown) {
    const Well well = WellWith({{10, "....X....."}, {12, "........X."}, {13, "........X."}, {14, "........X."},
                                {15, "........X."}, {16, "........X."}, {17, "........X."}, {18, "........X."}});
    struct Case { const char* what; int k, turns, x, y, key; bool accepted; };
    const Case cases[] = {
        {"left", Bar, 0, 3, 3, ArrowLeft, true},
        {"right", Bar, 0, 3, 3, ArrowRight, true},
        {"down", Bar, 0, 3, 3, ArrowDown, true},
        {"turn", Bar, 0, 3, 3, ArrowUp, true},
        {"up turns, other keys do nothing", Bar, 0, 3, 3, 65, false},
        // The bar standing in column 8 (x = 8 after one turn), rows 8..11: its
        // bottom is above row 12 of column 9 when moved right.
        {"sideways onto a ledge", Bar, 1, 8, 9, ArrowRight, false},
        {"sideways beside the ledge", Bar, 1, 8, 7, ArrowRight, true},
        // Overlap is not looked at: the standing bar's top cell slides onto
        // row 10's settled cell, with nothing below any of its cells.
        {"sideways over a settled cell", Bar, 1, 4, 11, ArrowRight, true},
        {"down onto the stack", Bar, 0, 3, 8, ArrowDown, false},   // row 8 to row 9, above row 10's cell
        {"down onto the floor", Bar, 0, 2, 17, ArrowDown, false},  // row 17 to row 18
        // Turned where a cell below the turned bar lies outside the array.
        {"turned at x = 0", Bar, 3, 0, 5, ArrowUp, false},         // lying, column -1
        {"turned at x = 10", Bar, 1, 10, 5, ArrowUp, false},       // lying, column 12
        {"lying in box row 1 on row 17, turned", Bar, 0, 4, 17, ArrowUp, false},  // standing, row 20 below
        {"left into the wall", Bar, 0, 2, 5, ArrowLeft, false},
        {"right into the wall", Bar, 0, 8, 5, ArrowRight, false},
    };
    for (const Case& c : cases) {
        Piece p = Shape(c.k, c.turns, c.x, c.y);
        ASSERT_TRUE(p.PieceFits(well)) << c.what;
        const Piece before = p;
        EXPECT_EQ(ApplyKey(p, well, c.key), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(p.x, before.x) << c.what;
            EXPECT_EQ(p.y, before.y) << c.what;
            EXPECT_EQ(FilledIndexes(p), FilledIndexes(before)) << c.what;
        }
    }
}

TEST(Tumblok4Piece, APieceStopsInTheStepItArrivesOnItsRestingPlace) {
    Well well = WellWith({{18, "XXXX.XXXXX"}});
    Piece p = Shape(1, 0, EntryX, EntryY);  // the square, columns 5..6, rows 0..1
    bool stop = false;
    int steps = 0;
    while (!stop) {
        if (p.PieceFits(well)) {
            p.MoveDown();
            ++steps;
        }
        p.LockPiece(well, stop);
        ASSERT_LE(steps, 20);
    }
    // Rows 16..17 above row 18 (column 5 of row 18 holds it up): 16 steps.
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(RowText(well, 16), "....XX....");
    EXPECT_EQ(RowText(well, 17), "....XX....");
    EXPECT_EQ(RowText(well, 15), EmptyRow);
}

TEST(Tumblok4Piece, LockingWritesNothingOutsideTheWell) {
    // The bar standing in box column 1 on rows -1..2 of column 5, held up by row 3.
    Well well = WellWith({{3, "....X....."}});
    Well before = well;
    Piece p = Shape(Bar, 1, 5, 0);
    bool stop = false;
    p.LockPiece(well, stop);
    EXPECT_TRUE(stop);
    for (int r = 0; r <= 2; ++r)
        EXPECT_EQ(RowText(well, r), "....X.....") << r;
    for (int r = 4; r < WellRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            EXPECT_EQ(well.cell[r][c], before.cell[r][c]);
    // A piece with nothing below does not stop.
    bool free = false;
    Shape(Bar, 1, 5, 5).LockPiece(well, free);
    EXPECT_FALSE(free);
}
