/*
 * Checks tumblok2's well and scoring rules. It covers a new well, finding and removing full rows,
 * counting and scoring each clear by its size, the level growing with the rows removed, and how
 * many passes a row's fall takes at each level. Every well is built with WellWith from rows drawn
 * as text, and rows are compared through RowText, so a failure names the row that differs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats.h"
#include "well.h"
#include "well_picture.h"

TEST(Tumblok2Well, ANewWellIsEmptyOnAFloor) {
    Well tab;
    // Every cell, floor included, is set to 1 first, so the test only passes if StartWell writes
    // each playing cell empty and the floor filled.
    for (auto& row : tab.cell)
        for (char& c : row)
            c = 1;
    StartWell(tab);
    for (int r = 0; r < PlayRows; ++r)
        EXPECT_EQ(RowText(tab, r), EmptyRow) << r;
    EXPECT_EQ(RowText(tab, FloorRow), FullRow);
    EXPECT_FALSE(TopRowOccupied(tab));
    // Only row 0 counts: a single cell in its last column ends the game, while a full row 1 does
    // not.
    EXPECT_TRUE(TopRowOccupied(WellWith({{0, "........X"}})));
    EXPECT_FALSE(TopRowOccupied(WellWith({{1, FullRow}})));
}

struct ClearCase {
    const char* what;
    std::vector<RowPicture> before;
    std::vector<RowPicture> after;  // every row not listed is empty
    // The number of full rows seen, compared with FullRows::count.
    int found;
    std::vector<int> recorded;      // lowest first
};

TEST(Tumblok2Well, FullRowsAreFoundLowestFirstAndRemovedWithTheRowsAboveFallingIntoPlace) {
    // In "row 1 is examined", row 1 takes the content of row 0 while row 0 keeps its own, so
    // "X........" ends up in both rows.
    const ClearCase cases[] = {
        {"nothing full", {{19, "XXXXXXXX."}, {18, "X........"}}, {{19, "XXXXXXXX."}, {18, "X........"}}, 0, {}},
        {"one row", {{19, FullRow}, {18, "X........"}}, {{19, "X........"}}, 1, {19}},
        {"two adjacent rows", {{19, FullRow}, {18, FullRow}, {17, ".X......."}}, {{19, ".X......."}}, 2, {19, 18}},
        {"rows 17 and 19 apart", {{19, FullRow}, {18, "..X......"}, {17, FullRow}, {16, "...X....."}},
         {{19, "..X......"}, {18, "...X....."}}, 2, {19, 17}},
        {"three rows", {{16, FullRow}, {15, FullRow}, {14, FullRow}, {13, "X........"}, {17, ".X......."}},
         {{16, "X........"}, {17, ".X......."}}, 3, {16, 15, 14}},
        {"four at once", {{19, FullRow}, {18, FullRow}, {17, FullRow}, {16, FullRow}, {15, "....X...."},
                          {14, "...X....."}},
         {{19, "....X...."}, {18, "...X....."}}, 4, {19, 18, 17, 16}},
        {"row 1 is examined", {{1, FullRow}, {0, "X........"}, {2, ".X......."}},
         {{0, "X........"}, {1, "X........"}, {2, ".X......."}}, 1, {1}},
        {"row 0 is not", {{0, FullRow}}, {{0, FullRow}}, 0, {}},
    };
    for (const ClearCase& c : cases) {
        Well tab = WellWith(c.before);
        FullRows rows = FindFullRows(tab);
        EXPECT_EQ(rows.count, c.found) << c.what;
        // Only the first recorded entries of row are compared; the rest keep their initial 0.
        EXPECT_EQ(std::vector<int>(rows.row, rows.row + rows.recorded), c.recorded) << c.what;
        RemoveFullRows(tab, rows);
        Well expected = WellWith(c.after);
        // All 21 rows are compared, so the floor row must still be full after removal.
        for (int r = 0; r < WellRows; ++r)
            EXPECT_EQ(RowText(tab, r), RowText(expected, r)) << c.what << ", row " << r;
    }
}

TEST(Tumblok2Stats, EachClearIsCountedBySizeAndScored) {
    struct Case { int rows; int tumblok, triplet, doublet, single, score; };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 75}, {2, 0, 0, 1, 0, 200}, {3, 0, 1, 0, 0, 350}, {4, 1, 0, 0, 0, 600},
    };
    for (const Case& c : cases) {
        Stats stats;
        // nbtotal starts at 6 to show that CountClear adds the rows to the total rather than
        // setting it.
        stats.nbtotal = 6;
        FullRows rows;
        // count and recorded are set alike, as FindFullRows gives them for four rows or fewer.
        rows.count = rows.recorded = c.rows;
        CountClear(stats, rows);
        EXPECT_EQ(stats.nbligne, c.rows);
        EXPECT_EQ(stats.nbtotal, 6 + c.rows);
        EXPECT_EQ(stats.tumblok, c.tumblok);
        EXPECT_EQ(stats.triplet, c.triplet);
        EXPECT_EQ(stats.doublet, c.doublet);
        EXPECT_EQ(stats.ligneseule, c.single);
        EXPECT_EQ(ScoreOf(stats), c.score) << c.rows << " rows";
    }
    Stats mixed;
    mixed.tumblok = 2;
    mixed.triplet = 3;
    mixed.doublet = 4;
    mixed.ligneseule = 5;
    // The score is the weighted sum of the four counters, here 2 * 600 + 3 * 350 + 4 * 200 + 5 *
    // 75.
    EXPECT_EQ(ScoreOf(mixed), 1200 + 1050 + 800 + 375);
    // A fresh game's counters are all 0.
    Stats fresh;
    EXPECT_EQ(fresh.nbligne + fresh.nbtotal + fresh.tumblok + fresh.triplet + fresh.doublet + fresh.ligneseule +
                  fresh.niveau + fresh.score,
              0);
}

// The pattern removes 19 rows every nine pieces, with running totals 4, 4, 5, 8, 10, 14, 18, 18,
// 19. The level must match nbtotal / 10 after every piece, so it reaches 1 exactly when the fifth
// piece brings the total to 10, and it stays put for pieces that remove nothing.
TEST(Tumblok2Stats, TheLevelFollowsTheRowsRemovedTenByTen) {
    // Pieces removing 0 to 4 rows each, in a repeating pattern, up to 300 rows.
    const int pattern[] = {4, 0, 1, 3, 2, 4, 4, 0, 1};
    int niveau = 0, nbtotal = 0;
    for (int piece = 0; nbtotal < 300; ++piece) {
        nbtotal += pattern[piece % 9];
        niveau = LevelAfterPiece(niveau, nbtotal);
        ASSERT_EQ(niveau, nbtotal / 10) << nbtotal << " rows";
    }
}

// The table ties each level to the passes per row: 700 at level 0, falling to 10 at level 23, then
// rising again to 20, 50 and 200.
TEST(Tumblok2Stats, PassesPerRowByLevel) {
    struct Case { int level, passes; };
    const Case cases[] = {{0, 700}, {1, 670}, {23, 10}, {24, 20}, {25, 50}, {30, 200}};
    for (const Case& c : cases) {
        int period = FallPeriod(c.level);
        std::vector<int> steps;
        // The count starts at 1 and runs over three periods, so a step must fall due exactly at
        // each multiple of the passes and at no other count.
        for (int count = 1; count <= 3 * c.passes; ++count)
            if (StepDue(count, period))
                steps.push_back(count);
        EXPECT_EQ(steps, (std::vector<int>{c.passes, 2 * c.passes, 3 * c.passes})) << "level " << c.level;
    }
}
