/*
 * Checks the piece table, turning, the bounds ApplyKey keeps before any collision test, the
 * undoing of moves that collide, collisions at the well's edges, and the space filter. Pieces are
 * compared as sets of filled box cells, so the layout of cell[] does not matter to the tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "piece.h"
#include "well_picture.h"

typedef std::set<std::pair<int, int>> Cells;  // (column, row) of the box

static Cells CellsOf(const Piece& p) {
    Cells cells;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (p.Filled(c, r))
                cells.insert({c, r});
    return cells;
}

// Each call builds a fresh table, so a piece one test changes shares nothing with another.
static Piece At(int entry, int x, int y, int turns = 0) {
    Piece p = BuildPieceTable()[entry];
    p.x = x;
    p.y = y;
    for (int t = 0; t < turns; ++t)
        p.Turn();
    return p;
}

TEST(Tumblok6Piece, TheSevenPiecesOfTheTable) {
    // Each set lists the 'X' cells of the matching picture as (column, row). For example, the Red
    // entry's "XX.", ".XX" gives (0,0), (1,0), (1,1), (2,1).
    const Cells shapes[PieceCount] = {
        {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{0, 1}, {1, 1}, {2, 1}},         {{1, 0}, {1, 1}, {0, 2}, {1, 2}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{1, 0}, {0, 1}, {1, 1}, {1, 2}}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}},
        {{1, 0}, {1, 1}, {1, 2}, {2, 2}},
    };
    const PieceColour colours[PieceCount] = {PieceColour::Red,  PieceColour::Blue,    PieceColour::Black,
                                             PieceColour::Green, PieceColour::Cyan, PieceColour::Magenta,
                                             PieceColour::Yellow};
    PieceTable table = BuildPieceTable();
    for (int k = 0; k < PieceCount; ++k) {
        EXPECT_EQ(CellsOf(table[k]), shapes[k]) << "entry " << k;
        EXPECT_EQ(table[k].colour, colours[k]) << "entry " << k;
        EXPECT_EQ(table[k].x, 8);
        EXPECT_EQ(table[k].y, 0);
    }
}

TEST(Tumblok6Piece, FourTurnsGiveTheSamePieceAndATurnIsCounterClockwise) {
    for (int k = 0; k < PieceCount; ++k) {
        Piece p = At(k, 5, 5);
        const Cells start = CellsOf(p);
        for (int t = 0; t < 4; ++t) {
            p.Turn();
            // The count check catches a turn that loses or copies a cell, before the four-turn
            // comparison runs.
            EXPECT_EQ(CellsOf(p).size(), start.size());
        }
        EXPECT_EQ(CellsOf(p), start) << "entry " << k;
    }
    // The bar stands up in the middle column; the yellow piece's foot points
    // right, then up.
    EXPECT_EQ(CellsOf(At(1, 5, 5, 1)), (Cells{{1, 0}, {1, 1}, {1, 2}}));
    // For the yellow piece, cell (2,2) is the foot; a counter-clockwise turn carries it to (2,0).
    EXPECT_EQ(CellsOf(At(6, 5, 5, 1)), (Cells{{0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    // The square turns too: it stays a square, shifted in its box.
    EXPECT_EQ(CellsOf(At(3, 5, 5, 1)), (Cells{{0, 1}, {0, 2}, {1, 1}, {1, 2}}));
}

TEST(Tumblok6Piece, KeysMoveWithinTheirBoundsBeforeAnyCollisionTest) {
    struct Case { int key, x, y, newX, newY; };
    // The bounds let x reach 19 and y reach 30. No collision test runs here, so positions past the
    // well are expected.
    const Case cases[] = {
        {KeyMoveLeft, 5, 5, 4, 5},  {KeyMoveLeft, 1, 5, 0, 5},   {KeyMoveLeft, 0, 5, 0, 5},    {KeyMoveRight, 5, 5, 6, 5},
        {KeyMoveRight, 18, 5, 19, 5}, {KeyMoveRight, 19, 5, 19, 5}, {KeyMoveDown, 5, 29, 5, 30}, {KeyMoveDown, 5, 30, 5, 30},
        {65, 5, 5, 5, 5},       {-1, 5, 5, 5, 5},
    };
    for (const Case& c : cases) {
        Piece p = At(0, c.x, c.y);
        bool fastDrop = false;
        ApplyKey(p, c.key, fastDrop);
        EXPECT_EQ(p.x, c.newX) << c.key << " from " << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.newY) << c.key << " from " << c.x << "," << c.y;
        EXPECT_FALSE(fastDrop);
    }
    Piece p = At(0, 5, 5);
    bool fastDrop = false;
    ApplyKey(p, KeyFastDrop, fastDrop);
    EXPECT_TRUE(fastDrop);
    // Space sets the flag but leaves the position and shape as they were.
    EXPECT_EQ(CellsOf(p), CellsOf(At(0, 5, 5)));
}

TEST(Tumblok6Piece, MovesAndTurnsIntoWallsFloorOrSettledCellsGoBack) {
    // One settled cell at column 8 in the row above the floor.
    std::vector<std::string> bottom = {"................", ".......X........"};
    const Well well = WellWithBottom(bottom);
    struct Case { const char* what; int entry, turns, x, y, key; };
    // Trace for "settled cell below": the square at x = 7, y = 26 covers columns 7..8 and rows
    // 26..27, so one row lower its cell (8, 28) meets the settled cell. For "turn into the floor":
    // the flat bar at y = 27 lies in row 28, so once upright it would reach the floor at row 29.
    const Case cases[] = {
        {"left wall", 3, 0, 1, 10, KeyMoveLeft},
        {"right wall", 3, 0, 15, 10, KeyMoveRight},
        {"floor", 3, 0, 3, 27, KeyMoveDown},
        {"settled cell below", 3, 0, 7, 26, KeyMoveDown},
        {"settled cell to the right", 1, 0, 5, 27, KeyMoveRight},
        {"turn into the left wall", 1, 1, 0, 10, KeyTurnPiece},
        {"turn into the right wall", 1, 1, 15, 10, KeyTurnPiece},
        {"turn into the floor", 1, 0, 3, 27, KeyTurnPiece},
        {"turn into a settled cell", 1, 0, 7, 26, KeyTurnPiece},
    };
    for (const Case& c : cases) {
        Piece p = At(c.entry, c.x, c.y, c.turns);
        // Each start must be legal, so a piece left unchanged shows that a move was undone, not
        // that it started inside a wall.
        ASSERT_FALSE(PieceCollides(p, well)) << c.what;
        const Cells before = CellsOf(p);
        bool fastDrop = false;
        HandleKeyInWell(p, c.key, fastDrop, well);
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
        EXPECT_EQ(CellsOf(p), before) << c.what;
    }
}

TEST(Tumblok6Piece, CellsOutsideTheWellCollide) {
    const Well well = MakeGameWell();
    // Past the walls and the floor the well has no cells: any filled box cell there collides.
    EXPECT_TRUE(PieceCollides(At(3, 17, 5), well));
    EXPECT_TRUE(PieceCollides(At(3, -1, 5), well));
    EXPECT_TRUE(PieceCollides(At(3, 5, 29), well));
    // A box hanging past the right wall with its filled cells inside does not.
    EXPECT_FALSE(PieceCollides(At(1, 15, 5, 1), well));  // the upright bar in column 16
    EXPECT_TRUE(PieceCollides(At(1, 16, 5, 1), well));   // ... in the wall
}

TEST(Tumblok6Piece, OneSpacePressGivesOneDrop) {
    struct Case { const char* what; std::vector<int> keys; std::vector<bool> accepted; };
    // In "empty polls between", the third 32 is dropped because the -1 before it left the flag
    // set. In "other keys between", a key other than 32 clears the flag again.
    const Case cases[] = {
        {"one press: key and character", {32, 32}, {true, false}},
        {"two presses", {32, 32, 32, 32}, {true, false, true, false}},
        {"empty polls between", {32, -1, 32, -1, 32}, {true, true, false, true, true}},
        {"other keys between", {316, 32, 32, 318, 65, 97}, {true, true, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SpaceFilter filter;
        std::vector<bool> got;
        for (int key : c.keys)
            got.push_back(filter.Accept(key));
        EXPECT_EQ(got, c.accepted) << c.what;
    }
}
