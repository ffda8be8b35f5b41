/*
 * Checks ClearLines on wells whose bottom rows are drawn as text. It covers which rows go and
 * where the rest land, the score, row count and delay for chosen starting numbers along with each
 * callback, and how clearing a lower row takes a cell back out of row 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lines.h"
#include "well_picture.h"

static const std::string Full(16, 'X');
static const std::string Empty(16, '.');

TEST(Tumblok6Lines, FullRowsGoAndTheRowsAboveFall) {
    struct Case { const char* what; std::vector<std::string> before, after; int removed; };
    // In "two apart", row 25 goes first and "...X" shifts into it. The scan then finds row 27
    // full, and the three rows left end up in rows 26..28.
    const Case cases[] = {
        {"none full", {"X...............", "XXXXXXXXXXXXXXX."}, {"X...............", "XXXXXXXXXXXXXXX."}, 0},
        {"one", {".X..............", Full}, {Empty, ".X.............."}, 1},
        {"two adjacent", {"..X.............", Full, Full, "X..............."},
         {Empty, Empty, "..X.............", "X..............."}, 2},
        {"two apart", {"...X............", Full, "X...............", Full, ".X.............."},
         {Empty, Empty, "...X............", "X...............", ".X.............."}, 2},
    };
    for (const Case& c : cases) {
        Well well = WellWithBottom(c.before);
        Stats stats;
        EXPECT_EQ(ClearLines(well, stats, nullptr), c.removed) << c.what;
        EXPECT_EQ(BottomRows(well, static_cast<int>(c.before.size())), c.after) << c.what;
        EXPECT_EQ(stats.rows, c.removed) << c.what;
        // Walls and floor stay.
        EXPECT_EQ(well.CellAt(0, 0), 1);
        EXPECT_EQ(well.CellAt(17, 28), 1);
        EXPECT_EQ(well.CellAt(9, FloorRow), 1);
    }
}

TEST(Tumblok6Lines, ScoresAndTheOneChangeOfSpeed) {
    struct Case { const char* what; int rowsBefore, scoreBefore, delayBefore, full, rows, score, delay; };
    // In the last case rows 21 to 24 each score 10 * (20 / 10 + 1) = 30. The bonus at level 24 /
    // 10 = 2 is 20 * 2 + 100 = 140.
    const Case cases[] = {
        {"first row of the game", 0, 0, 100, 1, 1, 10, 95},
        {"two rows at level 0", 0, 0, 100, 2, 2, 10 + 10 + 100, 95},
        {"one row later on", 3, 40, 95, 1, 4, 50, 95},
        {"the 10th and 11th rows", 9, 80, 95, 2, 11, 80 + 10 + 20 + 120, 95},
        {"four rows at level 2", 20, 0, 95, 4, 24, 4 * 30 + 140, 95},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows(c.full, Full);
        rows.insert(rows.begin(), "X...............");
        Well well = WellWithBottom(rows);
        Stats stats;
        stats.rows = c.rowsBefore;
        stats.score = c.scoreBefore;
        stats.delay = c.delayBefore;
        std::vector<Stats> shown;
        ClearLines(well, stats, [&](const Stats& before, const Stats& after) {
            // Each callback must start from the score the previous one ended with, so no change
            // goes unreported.
            EXPECT_EQ(before.score, shown.empty() ? c.scoreBefore : shown.back().score) << c.what;
            shown.push_back(after);
        });
        EXPECT_EQ(stats.rows, c.rows) << c.what;
        EXPECT_EQ(stats.score, c.score) << c.what;
        EXPECT_EQ(stats.delay, c.delay) << c.what;
        // The numbers are shown after every row, and once more for the bonus.
        EXPECT_EQ(shown.size(), static_cast<size_t>(c.full + (c.full >= 2 ? 1 : 0))) << c.what;
        EXPECT_EQ(shown.back().score, c.score) << c.what;
    }
}

TEST(Tumblok6Lines, ACellInRowOneEndsTheGameUnlessARowBelowGoes) {
    std::vector<std::string> rows(28, Empty);
    rows[0] = "....X...........";  // row 1
    rows.back() = Full;            // row 28
    // The 28 rows fill rows 1..28, so the first string lies in row 1 and its X in column 5.
    Well well = WellWithBottom(rows);
    EXPECT_TRUE(ReachesRowOne(well));
    Stats stats;
    ClearLines(well, stats, nullptr);
    EXPECT_FALSE(ReachesRowOne(well));
    // Removing row 28 moved every row above it down one, taking the cell from row 1 to row 2.
    EXPECT_EQ(well.CellAt(5, 2), 1);
    EXPECT_FALSE(ReachesRowOne(MakeGameWell()));
}
