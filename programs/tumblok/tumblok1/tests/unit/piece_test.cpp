#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "piece.h"
#include "well_picture.h"

static std::set<int> FilledIndexes(const Piece& p) {
    std::set<int> cells;
    for (int i = 0; i < 16; ++i)
        if (p.cell[i])
            cells.insert(i);
    return cells;
}

static Piece Shape(int k, int x = SpawnX, int y = SpawnY) {
    Piece p;
    p.SetShape(k);
    p.x = x;
    p.y = y;
    return p;
}

TEST(Tumblok1Piece, TheSevenShapesTheirColoursAndSpawnPlace) {
    struct Case { int k; std::set<int> cells; PieceColour colour; };
    const Case cases[] = {
        {1, {5, 9, 10, 11}, PieceColour::Green}, {2, {4, 5, 6, 7}, PieceColour::Red},
        {3, {5, 6, 7, 9}, PieceColour::Yellow},  {4, {5, 6, 9, 10}, PieceColour::Black},
        {5, {5, 6, 10, 11}, PieceColour::Red},   {6, {6, 7, 9, 10}, PieceColour::Cyan},
        {7, {6, 9, 10, 14}, PieceColour::Magenta},
    };
    for (const Case& c : cases) {
        Piece p;
        p.NewPiece(c.k - 1 + 7 * 100);  // random % 7 + 1 picks shape k
        EXPECT_EQ(FilledIndexes(p), c.cells) << "shape " << c.k;
        EXPECT_EQ(p.colour, c.colour) << "shape " << c.k;
        EXPECT_EQ(p.x, 4);
        EXPECT_EQ(p.y, 17);
    }
}

TEST(Tumblok1Piece, FourTurnsGiveTheSameShapeForEveryShape) {
    for (int k = 1; k <= 7; ++k) {
        Piece p = Shape(k);
        std::set<int> start = FilledIndexes(p);
        std::set<std::set<int>> seen;
        for (int turn = 0; turn < 4; ++turn) {
            p.RotatePiece();
            EXPECT_EQ(FilledIndexes(p).size(), 4u);
            seen.insert(FilledIndexes(p));
        }
        EXPECT_EQ(FilledIndexes(p), start) << "shape " << k;
        EXPECT_EQ(p.x, SpawnX);
        EXPECT_EQ(p.y, SpawnY);
        // Turning about the box centre, only the square (centred in the box)
        // covers the same cells before the fourth turn.
        size_t looks = k == 4 ? 1 : 4;
        EXPECT_EQ(seen.size(), looks) << "shape " << k;
    }
}

TEST(Tumblok1Piece, ATurnIsClockwiseOnTheScreen) {
    // Where the content of each box cell goes in one turn: the corners go round
    // top-left, top-right, bottom-right, bottom-left (index 4c + r, r upward).
    const int from[16] = {12, 15, 3, 0, 13, 11, 2, 4, 14, 7, 1, 8, 9, 10, 6, 5};
    const int to[16] = {0, 12, 15, 3, 4, 13, 11, 2, 8, 14, 7, 1, 5, 9, 10, 6};
    for (int i = 0; i < 16; ++i) {
        Piece p = Shape(1);
        for (char& c : p.cell)
            c = 0;
        p.cell[from[i]] = 1;
        p.RotatePiece();
        EXPECT_EQ(FilledIndexes(p), std::set<int>{to[i]}) << "cell " << from[i];
    }
    // The vertical bar in column 1 lies down in row 2.
    Piece bar = Shape(2);
    bar.RotatePiece();
    EXPECT_EQ(FilledIndexes(bar), (std::set<int>{2, 6, 10, 14}));
}

TEST(Tumblok1Piece, FreeMovesGoOneStep) {
    Well well;
    BuildEmptyWell(well);
    struct Case { int key; int dx, dy; bool turned; };
    const Case cases[] = {
        {ArrowLeft, -1, 0, false}, {ArrowRight, 1, 0, false}, {ArrowDown, 0, -1, false}, {ArrowUp, 0, 0, true},
    };
    for (const Case& c : cases) {
        Piece p = Shape(7, 4, 10);
        Piece turned = p;
        turned.RotatePiece();
        EXPECT_TRUE(ApplyKey(p, well, c.key)) << c.key;
        EXPECT_EQ(p.x, 4 + c.dx) << c.key;
        EXPECT_EQ(p.y, 10 + c.dy) << c.key;
        EXPECT_EQ(FilledIndexes(p), c.turned ? FilledIndexes(turned) : FilledIndexes(Shape(7))) << c.key;
    }
}

TEST(Tumblok1Piece, BlockedMovesAndTurnsLeaveThePieceAsItWas) {
    std::vector<std::string> rows(20, "..........");
    rows[4] = "...X......";  // a settled cell in column 4, row 5
    const Well well = WellFromRows(rows);
    // Shape 2 is the bar: upright in box column 1, or lying in box row 2 after one turn.
    struct Case { const char* what; int k, turns, x, y, key; };
    const Case cases[] = {
        {"left wall", 2, 0, 0, 10, ArrowLeft},             // upright bar in column 1
        {"right wall", 2, 0, 9, 10, ArrowRight},           // upright bar in column 10
        {"floor", 2, 0, 5, 1, ArrowDown},                  // upright bar standing on the floor
        {"settled cell to the left", 2, 0, 4, 5, ArrowLeft},
        {"settled cell below", 2, 0, 3, 6, ArrowDown},
        {"turn into the left wall", 2, 0, 0, 10, ArrowUp},
        {"turn into the right wall", 2, 0, 9, 10, ArrowUp},
        {"turn into a settled cell", 2, 0, 2, 3, ArrowUp},
        // The lying bar in row 20 would stand up into row 21, above the array.
        {"turn past the top", 2, 1, 3, 18, ArrowUp},
        // The lying bar in row 1 would stand up into the floor and row -1, below the array.
        {"turn past the floor", 2, 1, 3, -1, ArrowUp},
    };
    for (const Case& c : cases) {
        Piece p = Shape(c.k, c.x, c.y);
        for (int t = 0; t < c.turns; ++t)
            p.RotatePiece();
        ASSERT_TRUE(p.PieceFits(well)) << c.what;
        const Piece before = p;
        EXPECT_FALSE(ApplyKey(p, well, c.key)) << c.what;
        EXPECT_EQ(p.x, before.x) << c.what;
        EXPECT_EQ(p.y, before.y) << c.what;
        EXPECT_EQ(FilledIndexes(p), FilledIndexes(before)) << c.what;
    }
}

TEST(Tumblok1Piece, OtherKeysDoNothing) {
    Well well;
    BuildEmptyWell(well);
    for (int key : {0, 13, 27, 32, 65, 97, 306, 315, 320}) {
        Piece p = Shape(1, 4, 10);
        EXPECT_FALSE(ApplyKey(p, well, key));
        EXPECT_EQ(p.x, 4);
        EXPECT_EQ(p.y, 10);
    }
}

TEST(Tumblok1Piece, FallsUntilItLandsAndSettlesWhereItStopped) {
    Well well = WellFromRows({"XXXX..XXXX", "XXXXX.XXXX"});
    Piece p = Shape(4);  // the square: box cells (1..2, 1..2), so columns 5..6
    int rows = 0;
    while (FallOneRow(p, well))
        ++rows;
    // Its bottom (box row 1) came to rest on row 3, above the filled column 5 of row 2.
    EXPECT_EQ(p.y, 2);
    EXPECT_EQ(rows, 15);
    SettlePiece(p, well);
    EXPECT_EQ(RowsOf(well, 5), (std::vector<std::string>{"XXXX..XXXX", "XXXXX.XXXX", "....XX....", "....XX....",
                                                         ".........."}));
}

TEST(Tumblok1Piece, APieceThatCannotFallAtOnceSettlesAtItsSpawnPlace) {
    std::vector<std::string> rows(20, "..........");
    for (int y = 0; y < 17; ++y)  // columns 5 and 6 filled up to row 17
        rows[y] = "....XX....";
    Well well = WellFromRows(rows);
    Piece p = Shape(4);  // square on rows 18..19, columns 5..6
    EXPECT_TRUE(p.PieceFits(well));
    EXPECT_FALSE(FallOneRow(p, well));
    EXPECT_EQ(p.y, SpawnY);
    SettlePiece(p, well);
    EXPECT_EQ(well.cell[5][18], 1);
    EXPECT_EQ(well.cell[6][19], 1);
    EXPECT_EQ(well.cell[5][20], 0);
    // The next square no longer fits: the game is over.
    EXPECT_FALSE(Shape(4).PieceFits(well));
}
