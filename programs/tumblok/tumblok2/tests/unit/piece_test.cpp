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

static Piece Shape(int k, int x, int y) {
    Piece p{};
    SetShape(p, k);
    p.x = x;
    p.y = y;
    return p;
}

// The bar (shape 0) stands in box column 2; A lays it in box row 1, Z in box row 2.
static Piece BarLyingInRow1(int x, int y) {
    Piece p = Shape(0, x, y);
    RotateCounterClockwise(p);
    return p;
}

TEST(Tumblok2Piece, TheSevenShapes) {
    const std::set<int> expected[ShapeCount] = {
        {2, 6, 10, 14}, {5, 6, 9, 10}, {5, 9, 10, 14}, {6, 9, 10, 13}, {1, 5, 9, 10}, {2, 6, 9, 10}, {5, 8, 9, 10},
    };
    for (int k = 0; k < ShapeCount; ++k) {
        Piece p = Shape(0, 3, -4);
        NewPiece(p, k + 7 * 1000);  // random % 7 picks shape k
        EXPECT_EQ(FilledIndexes(p), expected[k]) << "shape " << k;
        EXPECT_EQ(p.x, 3) << "the position is left as it was";
        EXPECT_EQ(p.y, -4);
    }
}

TEST(Tumblok2Piece, FourTurnsEitherWayGiveTheSameShapeAndEachWayUndoesTheOther) {
    for (int k = 0; k < ShapeCount; ++k) {
        Piece cw = Shape(k, 2, 5), ccw = Shape(k, 2, 5);
        for (int turn = 0; turn < 4; ++turn) {
            RotateClockwise(cw);
            RotateCounterClockwise(ccw);
            EXPECT_EQ(FilledIndexes(cw).size(), 4u);
            Piece back = cw;
            RotateCounterClockwise(back);
            Piece before = Shape(k, 2, 5);
            for (int t = 0; t < turn; ++t)
                RotateClockwise(before);
            EXPECT_EQ(FilledIndexes(back), FilledIndexes(before)) << "shape " << k << " turn " << turn;
        }
        EXPECT_EQ(FilledIndexes(cw), FilledIndexes(Shape(k, 0, 0))) << "shape " << k;
        EXPECT_EQ(FilledIndexes(ccw), FilledIndexes(Shape(k, 0, 0))) << "shape " << k;
        EXPECT_EQ(cw.x, 2);
        EXPECT_EQ(cw.y, 5);
    }
}

TEST(Tumblok2Piece, ZTurnsClockwiseOnTheScreenAndATheOtherWay) {
    Piece p{};
    for (char& c : p.cell)
        c = 0;
    p.cell[4 * 0 + 0] = 1;  // the top-left corner
    Piece z = p, a = p;
    RotateClockwise(z);
    RotateCounterClockwise(a);
    EXPECT_EQ(FilledIndexes(z), std::set<int>{3});   // to the top-right corner
    EXPECT_EQ(FilledIndexes(a), std::set<int>{12});  // to the bottom-left corner
    EXPECT_EQ(FilledIndexes(BarLyingInRow1(0, 0)), (std::set<int>{4, 5, 6, 7}));
}

TEST(Tumblok2Piece, WallHitsLookAtTheFilledCellsOnly) {
    // The bar stands in box column 2: columns x + 2.
    struct Case { int x; bool left, right; };
    const Case cases[] = {{-2, false, false}, {-3, true, false}, {6, false, false}, {7, false, true}};
    for (const Case& c : cases) {
        Piece p = Shape(0, c.x, 5);
        EXPECT_EQ(LeftWallHit(p), c.left) << c.x;
        EXPECT_EQ(RightWallHit(p), c.right) << c.x;
    }
}

TEST(Tumblok2Piece, KeysMoveOrTurnACopyThatReplacesThePieceWhenItIsFree) {
    const Well tab = WellWith({});
    struct Case { int key; int dx, dy, turns; };
    const Case cases[] = {
        {ArrowLeft, -1, 0, 0}, {ArrowRight, 1, 0, 0}, {ArrowDown, 0, 1, 0},
        {KeyTurnClockwise, 0, 0, 1}, {KeyTurnCounterClockwise, 0, 0, 3},
    };
    for (const Case& c : cases) {
        Piece p = Shape(6, 3, 5);
        EXPECT_TRUE(ApplyKey(p, tab, c.key)) << c.key;
        Piece expected = Shape(6, 3 + c.dx, 5 + c.dy);
        for (int t = 0; t < c.turns; ++t)
            RotateClockwise(expected);
        EXPECT_EQ(p.x, expected.x) << c.key;
        EXPECT_EQ(p.y, expected.y) << c.key;
        EXPECT_EQ(FilledIndexes(p), FilledIndexes(expected)) << c.key;
    }
    // The up arrow and every other key do nothing.
    for (int key : {0, ArrowUp, KeyPause, 13, 27, 32, 78, 79, 97, 122}) {
        Piece p = Shape(6, 3, 5);
        EXPECT_FALSE(ApplyKey(p, tab, key)) << key;
        EXPECT_EQ(p.x, 3);
        EXPECT_EQ(p.y, 5);
        EXPECT_EQ(FilledIndexes(p), FilledIndexes(Shape(6, 0, 0)));
    }
}

TEST(Tumblok2Piece, AMoveOrTurnThatWouldLeaveThePieceRestingIsRefusedButOverlapIsNot) {
    // Column 5 holds cells from row 12 down; row 19 has a cell in column 0; a
    // cell floats in column 7 of row 5.
    const Well tab = WellWith({{5, ".......X."}, {12, ".....X..."}, {13, ".....X..."}, {14, ".....X..."}, {15, ".....X..."},
                               {16, ".....X..."}, {17, ".....X..."}, {18, ".....X..."}, {19, "X....X..."}});
    struct Case { const char* what; int k, x, y, key; bool accepted; };
    const Case cases[] = {
        // The bar in column x + 2, rows y..y + 3.
        {"sideways onto the ledge", 0, 2, 8, ArrowRight, false},      // column 5 below row 11: rests on row 12
        {"sideways above the ledge", 0, 2, 6, ArrowRight, true},      // rows 6..9 in column 5: still free below
        {"down onto the stack", 0, 3, 7, ArrowDown, false},           // rows 8..11 in column 5 rest on row 12
        {"down onto the floor", 0, 0, 15, ArrowDown, false},          // rows 16..19 in column 2 rest on the floor
        {"down free", 0, 0, 14, ArrowDown, true},
        {"left past the wall", 0, -2, 5, ArrowLeft, false},
        {"right past the wall", 0, 6, 5, ArrowRight, false},
        {"turn into the left wall", 0, -2, 5, KeyTurnCounterClockwise, false},
        {"turn into the right wall", 0, 6, 5, KeyTurnClockwise, false},
        // Overlap is not looked at: the bar's top cell slides onto the floating
        // cell, and nothing is below any of its cells.
        {"overlap accepted", 0, 4, 5, ArrowRight, true},
    };
    for (const Case& c : cases) {
        Piece p = Shape(c.k, c.x, c.y);
        ASSERT_FALSE(LandingTest(p, tab)) << c.what;
        const Piece before = p;
        EXPECT_EQ(ApplyKey(p, tab, c.key), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(p.x, before.x) << c.what;
            EXPECT_EQ(p.y, before.y) << c.what;
            EXPECT_EQ(FilledIndexes(p), FilledIndexes(before)) << c.what;
        }
    }
}

TEST(Tumblok2Piece, CellsBelowOrBesideTheArrayHoldThePieceUpAndTheRowsAboveAreOpen) {
    const Well tab = WellWith({});
    // The bar lying in box row 1 on row 18, turned upright either way, would
    // reach row 20 and look at row 21, below the array.
    for (int key : {KeyTurnClockwise, KeyTurnCounterClockwise}) {
        Piece p = BarLyingInRow1(3, 17);
        ASSERT_FALSE(LandingTest(p, tab));
        EXPECT_FALSE(ApplyKey(p, tab, key)) << key;
        EXPECT_EQ(FilledIndexes(p), (std::set<int>{4, 5, 6, 7})) << key;
        Piece upright = p;
        if (key == KeyTurnClockwise)
            RotateClockwise(upright);
        else
            RotateCounterClockwise(upright);
        EXPECT_TRUE(LandingTest(upright, tab)) << key;
    }
    // Each test stands on its own: a piece beside the well rests, whatever the walls' tests say.
    EXPECT_TRUE(LandingTest(Shape(0, -3, 5), tab));
    EXPECT_TRUE(LandingTest(Shape(0, 7, 5), tab));
    // A piece entirely above the well, or partly, is free.
    for (int y = -6; y <= 15; ++y)
        EXPECT_FALSE(LandingTest(Shape(0, 3, y), tab)) << y;
    EXPECT_TRUE(LandingTest(Shape(0, 3, 16), tab));
    // Above the well nothing holds a piece up, even beside it.
    EXPECT_FALSE(SupportsPiece(tab, -1, 4));
    EXPECT_TRUE(SupportsPiece(tab, -1, -1));
    EXPECT_TRUE(SupportsPiece(tab, -1, 9));
    EXPECT_TRUE(SupportsPiece(tab, 21, 4));
    EXPECT_TRUE(SupportsPiece(tab, 20, 4));
    EXPECT_FALSE(SupportsPiece(tab, 19, 4));
}

TEST(Tumblok2Piece, ANewPieceAboveAFullTopRowRestsAtOnce) {
    // Entering at y = -4, the bar's lowest cell is on row -1, just above row 0.
    EXPECT_TRUE(LandingTest(Shape(0, EntryX, EntryY), WellWith({{0, ".....X..."}})));
    EXPECT_FALSE(LandingTest(Shape(0, EntryX, EntryY), WellWith({{0, "X........"}})));
}

TEST(Tumblok2Piece, LockingKeepsTheCellsInTheWellOnly) {
    Well tab = WellWith({{1, "...X....."}});
    Piece bar = Shape(0, 3, -3);  // column 5, rows -3..0
    ASSERT_TRUE(LandingTest(bar, WellWith({{1, ".....X..."}})));
    LockPiece(bar, tab);
    EXPECT_EQ(RowText(tab, 0), ".....X...");
    EXPECT_EQ(RowText(tab, 1), "...X.....");
    EXPECT_TRUE(TopRowOccupied(tab));
    Piece square = Shape(1, 0, 17);  // columns 1..2, rows 18..19
    LockPiece(square, tab);
    EXPECT_EQ(RowText(tab, 18), ".XX......");
    EXPECT_EQ(RowText(tab, 19), ".XX......");
    EXPECT_EQ(RowText(tab, 20), FullRow);
}
