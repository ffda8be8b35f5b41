/*
 * Unit tests of tumblok1's well, read and written as row pictures through well_picture.h: the
 * freshly built well, which positions are blocked, clearing and scoring full rows, the bonus per
 * row count and prefilled rows. Each test builds its own well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "well.h"
#include "well_picture.h"

// The walls span rows 0..20 and row 0 is filled under columns 1..10 as well, so play happens only
// in columns 1..10, rows 1..20.
TEST(Tumblok1Well, WallsAndFloorAreFilledAndPlayAreaEmpty) {
    Well well;
    BuildEmptyWell(well);
    for (int y = 0; y <= 20; ++y) {
        EXPECT_EQ(well.cell[0][y], 1);
        EXPECT_EQ(well.cell[11][y], 1);
    }
    for (int x = 1; x <= 10; ++x) {
        EXPECT_EQ(well.cell[x][0], 1);
        for (int y = 1; y <= 20; ++y)
            EXPECT_EQ(well.cell[x][y], 0);
    }
}

TEST(Tumblok1Well, PositionsOutsideTheArrayAreBlocked) {
    Well well;
    BuildEmptyWell(well);
    struct Case { int x, y; bool blocked; };
    // Off the array, on a wall or on the floor counts as blocked, rows 21 and 22 above the top
    // included; play cells such as 1,1 and 10,20 are free.
    const Case cases[] = {
        {-1, 5, true}, {12, 5, true}, {13, 5, true}, {5, -1, true}, {5, 21, true}, {5, 22, true},
        {0, 5, true}, {11, 5, true}, {5, 0, true}, {1, 1, false}, {10, 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBlocked(well, c.x, c.y), c.blocked) << c.x << "," << c.y;
}

struct ClearCase {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> after;  // rows 1..before.size() afterwards
    int removed;
    std::vector<int> flashedRows;    // in the order they flash
};

TEST(Tumblok1Well, ClearLinesRemovesExactlyTheFullRowsAndScoresThem) {
    const std::string full = "XXXXXXXXXX", empty = "..........";
    const ClearCase cases[] = {
        {"nothing full", {"XXXXXXXXX.", ".X........"}, {"XXXXXXXXX.", ".X........"}, 0, {}},
        {"one row", {full, ".X........"}, {".X........", empty}, 1, {1}},
        {"two rows", {full, full, "..X......."}, {"..X.......", empty, empty}, 2, {2, 1}},
        {"three rows", {"X.........", full, full, full, ".X........"},
         {"X.........", ".X........", empty, empty, empty}, 3, {4, 3, 2}},
        {"four rows", {full, full, full, full, "X........X"},
         {"X........X", empty, empty, empty, empty}, 4, {4, 3, 2, 1}},
        {"rows 2 and 5 apart", {"X.........", full, ".X........", "..X.......", full, "...X......"},
         {"X.........", ".X........", "..X.......", "...X......", empty, empty}, 2, {5, 2}},
    };
    for (const ClearCase& c : cases) {
        Well well = WellFromRows(c.before);
        // Nonzero starting values show that ClearLines adds to score and line rather than setting
        // them: one full row must leave 150 and 9.
        int score = 50, line = 8;
        std::vector<int> flashed;
        int removed = ClearLines(well, score, line, [&](int y) { flashed.push_back(y); });
        EXPECT_EQ(removed, c.removed) << c.what;
        EXPECT_EQ(line, 8 + c.removed) << c.what;
        EXPECT_EQ(score, 50 + RowBonus(c.removed)) << c.what;
        EXPECT_EQ(flashed, c.flashedRows) << c.what;
        // Rows above a cleared one drop by one each: with rows 2 and 5 full, the four partial rows
        // close up into rows 1..4 and rows 5 and 6 end empty.
        EXPECT_EQ(RowsOf(well, static_cast<int>(c.before.size())), c.after) << c.what;
        // The rows above the picture stay empty and the floor stays.
        for (int x = 1; x <= 10; ++x) {
            EXPECT_EQ(well.cell[x][0], 1) << c.what;
            for (int y = static_cast<int>(c.before.size()) + 1; y <= 20; ++y)
                EXPECT_EQ(well.cell[x][y], 0) << c.what;
        }
    }
}

// Row 20 has no play row above it, so removing it must leave it empty rather than keep its cells,
// while row 19 below stays as it was.
TEST(Tumblok1Well, AFullTopRowGoesAndLeavesTheTopEmpty) {
    std::vector<std::string> rows(20, "..........");
    rows[18] = "X.X.X.X.X.";
    rows[19] = "XXXXXXXXXX";
    Well well = WellFromRows(rows);
    int score = 0, line = 0;
    EXPECT_EQ(ClearLines(well, score, line), 1);
    std::vector<std::string> after = RowsOf(well, 20);
    EXPECT_EQ(after[18], "X.X.X.X.X.");
    EXPECT_EQ(after[19], "..........");
}

TEST(Tumblok1Well, RowBonusPerNumberOfRows) {
    const int expected[] = {0, 100, 300, 600, 1000};
    for (int count = 0; count <= 4; ++count)
        EXPECT_EQ(RowBonus(count), expected[count]) << count;
}

TEST(Tumblok1Well, PrefilledRowsAreNeverFullAndOnlyTheChosenRowsAreTouched) {
    // Draws that go through every column in turn, and a source that always
    // gives the same column: rows with 9 and with 1 filled cell.
    int next = 0;
    // The counter is shared by every row count and both passes, so draws keep rising instead of
    // restarting per well; only the number of filled cells per row is checked.
    auto cycling = [&] { return next++; };
    auto stuck = [] { return 23; };
    for (int rows : {0, 1, 7, 10}) {
        for (int pass = 0; pass < 2; ++pass) {
            Well well;
            BuildEmptyWell(well);
            if (pass == 0)
                PrefillRows(well, rows, cycling);
            else
                PrefillRows(well, rows, stuck);
            for (int y = 1; y <= 20; ++y) {
                int filled = 0;
                for (int x = 1; x <= 10; ++x)
                    filled += well.cell[x][y];
                if (y <= rows) {
                    EXPECT_FALSE(IsRowFull(y, well));
                    EXPECT_EQ(filled, pass == 0 ? 9 : 1) << "row " << y;
                } else {
                    EXPECT_EQ(filled, 0) << "row " << y;
                }
            }
        }
    }
}
