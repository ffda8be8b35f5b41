/*
 * Checks the tumblok4 well through wells drawn as text. It covers the walls and floor laid by
 * StartWell, ClearLines removing full rows and adding RowPoints to the score, the points table,
 * and TopRowOccupied deciding that the game is over. Each table-driven case builds a well with
 * WellWith, makes one call, and compares cells or flags, tagging any failure with the case's name.
 * The last check runs a square's entry through PieceFits, LockPiece and TopRowOccupied, in the
 * order a stopped piece goes through them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piece.h"
#include "well_picture.h"

TEST(Tumblok4Well, WallsAndFloorAreFilledAndThePlayingAreaEmpty) {
    Well well;
    StartWell(well);
    // Columns 0 and 11 are the walls and are set on every row, the floor included; the picture's
    // columns 1..10 lie between them.
    for (int r = 0; r < WellRows; ++r) {
        EXPECT_EQ(well.cell[r][0], 1);
        EXPECT_EQ(well.cell[r][11], 1);
    }
    EXPECT_EQ(RowText(well, FloorRow), FullRow);
    for (int r = 0; r < FloorRow; ++r)
        EXPECT_EQ(RowText(well, r), EmptyRow);
}

// One table row: the well before, the well expected after, and how many rows ClearLines should
// report.
struct ClearCase {
    const char* what;
    std::vector<RowPicture> before;
    std::vector<RowPicture> after;  // every row not listed is empty
    int removed;
};

TEST(Tumblok4Well, FullRowsGoAndTheRowsAboveFallIntoPlace) {
    // In the split case, rows 17 and 16 sit above one cleared row and drop by one to 18 and 17,
    // while row 14 sits above both cleared rows and drops by two to 16.
    const ClearCase cases[] = {
        {"nothing full", {{18, "XXXXXXXXX."}}, {{18, "XXXXXXXXX."}}, 0},
        {"one row", {{18, FullRow}, {17, "X........."}}, {{18, "X........."}}, 1},
        {"two adjacent rows", {{18, FullRow}, {17, FullRow}, {16, ".X........"}}, {{18, ".X........"}}, 2},
        {"rows 15 and 18 apart", {{18, FullRow}, {17, "..X......."}, {16, "...X......"}, {15, FullRow},
                                  {14, "....X....."}},
         {{18, "..X......."}, {17, "...X......"}, {16, "....X....."}}, 2},
        {"three rows", {{18, FullRow}, {17, FullRow}, {16, FullRow}, {15, "X........X"}},
         {{18, "X........X"}}, 3},
        {"four at once", {{18, FullRow}, {17, FullRow}, {16, FullRow}, {15, FullRow}, {14, ".....X...."}},
         {{18, ".....X...."}}, 4},
        {"row 2 is the last examined", {{2, FullRow}, {1, "X........."}}, {{2, "X........."}}, 1},
        {"rows 0 and 1 are not examined", {{1, FullRow}, {0, FullRow}}, {{1, FullRow}, {0, FullRow}}, 0},
    };
    for (const ClearCase& c : cases) {
        Well well = WellWith(c.before);
        // The score starts at 40, not 0, so the check shows that RowPoints is added to what is
        // already there rather than replacing it.
        int score = 40;
        EXPECT_EQ(ClearLines(well, true, score), c.removed) << c.what;
        EXPECT_EQ(score, 40 + RowPoints(c.removed)) << c.what;
        Well expected = WellWith(c.after);
        // Every cell is compared, walls and floor included, so a clear that moved a wall cell
        // would fail as well.
        for (int r = 0; r < WellRows; ++r)
            for (int col = 0; col < WellColumns; ++col)
                EXPECT_EQ(well.cell[r][col], expected.cell[r][col]) << c.what << ", row " << r << ", column " << col;
    }
    // Nothing happens while the piece is still falling.
    Well well = WellWith({{18, FullRow}});
    int score = 0;
    // With the second argument false, the well and the score are left alone even though row 18 is
    // full.
    EXPECT_EQ(ClearLines(well, false, score), 0);
    EXPECT_EQ(RowText(well, 18), FullRow);
    EXPECT_EQ(score, 0);
}

TEST(Tumblok4Well, PointsForOneToFourRows) {
    // The index is the number of rows cleared at once; for example, four rows at once score 100,
    // while four single rows score 40.
    const int expected[] = {0, 10, 30, 60, 100};
    for (int count = 0; count <= 4; ++count)
        EXPECT_EQ(RowPoints(count), expected[count]) << count;
}

TEST(Tumblok4Well, TheGameGoesOnWithACellInRowOneAndEndsWithOneInRowZero) {
    struct Case { const char* what; std::vector<RowPicture> rows; bool stopped; bool over; };
    // Only a stopped piece with a cell in row 0 ends the game; row 1 may be full and play goes on.
    const Case cases[] = {
        {"empty top", {}, true, false},
        {"a cell in row 1", {{1, "....X....."}}, true, false},
        {"a full row 1", {{1, FullRow}}, true, false},
        {"a cell in row 0", {{0, ".........X"}}, true, true},
        {"a cell in row 0 while the piece falls", {{0, "X........."}}, false, false},
    };
    for (const Case& c : cases) {
        bool over = false;
        TopRowOccupied(c.stopped, over, WellWith(c.rows));
        EXPECT_EQ(over, c.over) << c.what;
    }
    // A piece entering on a stack that reaches row 2 stops at once and fills row 0.
    Well well = WellWith({{2, "....XX...."}});
    // Row 2 holds cells in columns 5 and 6 (picture characters 5 and 6), right under the entering
    // square.
    Piece square{};
    square.SetShape(1);
    square.x = EntryX;
    square.y = EntryY;  // rows 0..1, columns 5..6
    bool stop = false, over = false;
    // The square is expected not to fit here; locking it must then set stop, since TopRowOccupied
    // only ends a game for a stopped piece, and the square's cells in row 0 do the rest.
    EXPECT_FALSE(square.PieceFits(well));
    square.LockPiece(well, stop);
    TopRowOccupied(stop, over, well);
    EXPECT_TRUE(over);
}
