/*
 * Tests tumblok5 pieces: the eight shapes as NewPiece builds them, turns in both directions,
 * HandleKey's accepted and refused moves, PieceCollides and PieceOutside at the well's edges, and
 * LockPiece with the row-2 end condition. Pieces are compared as sets of filled box cells, so the
 * checks do not depend on which array slot holds a cell. Test wells are given as rows of 11
 * characters, one per column.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "piece.h"
#include "well_picture.h"

typedef std::set<std::pair<int, int>> Cells;  // (row, column) of the box

// Only non-zero cells are collected and their values are dropped, so colour numbers are checked
// separately.
static Cells CellsOf(const Piece& p) {
    Cells cells;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (p.Cell(i, j))
                cells.insert({i, j});
    return cells;
}

// The default place is the entry place, (4, 1).
static Piece Shape(int type, int x = EntryX, int y = EntryY) {
    Piece p;
    p.NewPiece(type);
    p.MoveTo(x, y);
    return p;
}

TEST(Tumblok5Piece, TheEightShapesWaitBesideTheWellInTheirColour) {
    // Expected cells for each shape: for example, the square fills rows 1..2 and columns 0..1, and
    // shape 8 has five cells.
    const Cells shapes[8] = {
        {{1, 0}, {1, 1}, {2, 0}, {2, 1}},         {{1, 0}, {1, 1}, {2, 1}, {2, 2}},
        {{1, 1}, {1, 2}, {2, 0}, {2, 1}},         {{0, 1}, {1, 1}, {2, 1}, {2, 2}},
        {{0, 1}, {1, 1}, {2, 0}, {2, 1}},         {{1, 0}, {1, 1}, {1, 2}, {2, 1}},
        {{0, 1}, {1, 1}, {2, 1}, {3, 1}},         {{1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
    };
    for (int type = 1; type <= 8; ++type) {
        Piece p;
        p.NewPiece(type);
        EXPECT_EQ(CellsOf(p), shapes[type - 1]) << "shape " << type;
        // Every new piece starts at the preview place (14, 1), whatever its type.
        EXPECT_EQ(p.X(), 14);
        EXPECT_EQ(p.Y(), 1);
        EXPECT_EQ(p.Type(), type);
        for (const auto& cell : shapes[type - 1])
            EXPECT_EQ(p.Cell(cell.first, cell.second), type);
    }
}

TEST(Tumblok5Piece, FourTurnsEitherWayAndATurnBackGiveTheSamePiece) {
    for (int type = 1; type <= 8; ++type) {
        // a turns clockwise, z counter-clockwise, and back turns once each way to show that the
        // two turns undo each other.
        Piece a = Shape(type), z = Shape(type), back = Shape(type);
        const Cells start = CellsOf(a);
        std::set<Cells> seen;
        for (int turn = 0; turn < 4; ++turn) {
            a.TurnClockwise();
            z.TurnCounterClockwise();
            // The cell count is checked after each turn, so a turn that lost a cell fails at once.
            EXPECT_EQ(CellsOf(a).size(), start.size()) << "shape " << type;
            seen.insert(CellsOf(a));
        }
        back.TurnClockwise();
        back.TurnCounterClockwise();
        EXPECT_EQ(CellsOf(a), start) << "shape " << type;
        EXPECT_EQ(CellsOf(z), start) << "shape " << type;
        EXPECT_EQ(CellsOf(back), start) << "shape " << type;
        // The square never turns; the bar has two looks; the others four.
        size_t looks = type == 1 ? 1 : type == 7 ? 2 : 4;
        // seen counts the distinct looks over four clockwise turns; the bar's two looks come from
        // the (3, 1) and (1, 3) exchange.
        EXPECT_EQ(seen.size(), looks) << "shape " << type;
    }
}

TEST(Tumblok5Piece, ATurnsClockwiseAndZTheOtherWay) {
    // Shape 4 (.X.. / .X.. / .XX.): its foot points right, then down, then left.
    Piece a = Shape(4);
    a.TurnClockwise();
    // Clockwise, the standing shape lies in row 1 with its foot under the left end, at (2, 0).
    EXPECT_EQ(CellsOf(a), (Cells{{1, 0}, {1, 1}, {1, 2}, {2, 0}}));
    Piece z = Shape(4);
    z.TurnCounterClockwise();
    // Counter-clockwise, the foot rises to (0, 2) above the right end.
    EXPECT_EQ(CellsOf(z), (Cells{{0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    // The bar lies down in row 1 over the whole box, and stands up again.
    Piece bar = Shape(7);
    bar.TurnClockwise();
    EXPECT_EQ(CellsOf(bar), (Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    bar.TurnCounterClockwise();
    EXPECT_EQ(CellsOf(bar), CellsOf(Shape(7)));
}

TEST(Tumblok5Piece, FreeMovesAndTurnsGoOneStep) {
    // The well is empty, so at (4, 10) nothing refuses a move.
    Well well = WellFromRows({});
    struct Case { int key, dx, dy, downs; };
    const Case cases[] = {
        {KeyMoveLeft, -1, 0, 0}, {KeyMoveRight, 1, 0, 0}, {KeyMoveDown, 0, 1, 1}, {KeyTurnClockwise, 0, 0, 0},
        {KeyTurnCounterClockwise, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Shape 6 at (4, 10) covers well columns 4..6 in rows 11..12, far from every edge.
        Piece p = Shape(6, 4, 10);
        // downs starts at 3, so the check sees one press added only for the down key and no reset.
        int downs = 3;
        EXPECT_TRUE(HandleKey(c.key, downs, p, well)) << c.key;
        EXPECT_EQ(p.X(), 4 + c.dx) << c.key;
        EXPECT_EQ(p.Y(), 10 + c.dy) << c.key;
        EXPECT_EQ(downs, 3 + c.downs) << c.key;
    }
    // Codes that HandleKey has no case for are refused and change nothing; 80 is KeyPause, which
    // PollKeys deals with instead.
    for (int key : {0, 13, 32, 66, 80, 97, 112, 317, 320}) {
        Piece p = Shape(6, 4, 10);
        int downs = 0;
        EXPECT_FALSE(HandleKey(key, downs, p, well)) << key;
        EXPECT_EQ(CellsOf(p), CellsOf(Shape(6)));
        EXPECT_EQ(p.X(), 4);
        EXPECT_EQ(p.Y(), 10);
    }
}

TEST(Tumblok5Piece, RefusedMovesAndTurnsLeaveThePieceAndStillCountDownPresses) {
    // One settled cell, at column 5, row 10.
    std::vector<std::string> rows(25, "...........");
    rows[10] = ".....2.....";
    Well well = WellFromRows(rows);
    // The bar (7) stands in box column 1 and lies in box row 1.
    struct Case { const char* what; int type, turns, x, y, key; };
    // For example, in "settled cell below" the bar at x 4 stands in column 5, rows 6..9, and one
    // row down reaches (5, 10). In "turn A into the floor" the lying bar at y 23 is in row 24, and
    // standing it up again would cover rows 23..26.
    const Case cases[] = {
        {"left wall", 7, 0, -1, 5, KeyMoveLeft},
        {"right wall", 7, 0, 9, 5, KeyMoveRight},
        {"floor", 7, 0, 3, 21, KeyMoveDown},
        {"settled cell to the right", 7, 0, 3, 8, KeyMoveRight},
        {"settled cell to the left", 7, 0, 5, 8, KeyMoveLeft},
        {"settled cell below", 7, 0, 4, 6, KeyMoveDown},
        {"turn A into the left wall", 7, 0, -1, 5, KeyTurnClockwise},
        {"turn Z into the right wall", 7, 0, 9, 5, KeyTurnCounterClockwise},
        {"turn A into the floor", 7, 1, 3, 23, KeyTurnClockwise},
        {"turn Z into a settled cell", 7, 1, 4, 7, KeyTurnCounterClockwise},
        {"shape 4 turned into the left wall", 4, 0, -1, 5, KeyTurnCounterClockwise},
    };
    for (const Case& c : cases) {
        Piece p = Shape(c.type, c.x, c.y);
        for (int t = 0; t < c.turns; ++t)
            p.TurnClockwise();
        // Each starting place must itself be legal, so a refusal can only come from the key.
        ASSERT_FALSE(PieceOutside(p)) << c.what;
        ASSERT_FALSE(PieceCollides(p, well)) << c.what;
        const Piece before = p;
        int downs = 0;
        EXPECT_FALSE(HandleKey(c.key, downs, p, well)) << c.what;
        EXPECT_EQ(p.X(), before.X()) << c.what;
        EXPECT_EQ(p.Y(), before.Y()) << c.what;
        EXPECT_EQ(CellsOf(p), CellsOf(before)) << c.what;
        // Only the down key counts a press, and it counts even when the move is refused.
        EXPECT_EQ(downs, c.key == KeyMoveDown ? 1 : 0) << c.what;
    }
}

TEST(Tumblok5Piece, TheSquareDoesNotTurnEvenWhereATurnWouldFit) {
    Well well = WellFromRows({});
    Piece p = Shape(1, 4, 10);
    int downs = 0;
    // Turn returns at once for type 1, so the copy is unchanged and HandleKey reports false even
    // though a turn would fit.
    EXPECT_FALSE(HandleKey(KeyTurnClockwise, downs, p, well));
    EXPECT_FALSE(HandleKey(KeyTurnCounterClockwise, downs, p, well));
    EXPECT_EQ(CellsOf(p), CellsOf(Shape(1)));
}

TEST(Tumblok5Piece, ACellOutsideTheSidesCollidesWithoutReadingPastTheWell) {
    Well well = WellFromRows({});
    struct Case { const char* what; int type, x, y; bool collides; };
    // In an empty well a piece collides exactly when it is outside, so one flag serves both
    // checks. The bar at x -1 uses only box column 1, which is well column 0, while the square
    // uses box columns 0..1 and so reaches -1.
    const Case cases[] = {
        {"bar in column 0 (box column 1)", 7, -1, 5, false},
        {"square reaching column -1", 1, -1, 5, true},
        {"square reaching column 11", 1, 10, 5, true},
        {"square in the bottom right corner", 1, 9, 22, false},
        {"bar standing on the floor", 7, 0, 21, false},
        {"bar reaching row 25", 7, 0, 22, true},
    };
    for (const Case& c : cases) {
        Piece p = Shape(c.type, c.x, c.y);
        EXPECT_EQ(PieceCollides(p, well), c.collides) << c.what;
        EXPECT_EQ(PieceOutside(p), c.collides) << c.what;
    }
}

TEST(Tumblok5Piece, LockingWritesTheColourNumberAndAPieceInRowTwoEndsTheGame) {
    Well well = WellFromRows({});
    // Shape 5's cells (0,1), (1,1), (2,0) and (2,1) land on well cells (5,1), (5,2), (4,3) and
    // (5,3).
    Piece p = Shape(5, EntryX, EntryY);  // .X.. / .X.. / XX.. on rows 1..3
    LockPiece(p, well);
    EXPECT_EQ(RowsOf(well, 0, 4),
              (std::vector<std::string>{"...........", ".....5.....", ".....5.....", "....55....."}));
    // Row 2 is now occupied, which is the condition that ends PlayGame's loop.
    EXPECT_FALSE(IsRowEmpty(well, 2));
    Well low = WellFromRows({});
    // At y 20 the same piece covers rows 20..22 and leaves row 2 empty.
    LockPiece(Shape(5, EntryX, 20), low);
    EXPECT_TRUE(IsRowEmpty(low, 2));
}
