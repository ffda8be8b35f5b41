/*
 * Tests tumblok5's well routines on wells drawn as text. Each case finds the top row, collects the
 * full rows below it, removes them and compares the bottom block with the expected picture, and
 * every row above that block must stay empty. The later tests pin down what happens to row 0 when
 * rows fall, and which rows the full-row search skips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "well_picture.h"

// Every column 0..10 holds a non-zero colour, so this row counts as full.
static const std::string Full = "12345678123";
static const std::string Empty = "...........";

// The rows 24 - n + 1 .. 24 of a well whose bottom rows are given.
static Well Bottom(const std::vector<std::string>& rows) {
    // With five rows given, the block is rows 20..24.
    return WellFromRows(rows, WellRows - static_cast<int>(rows.size()));
}

TEST(Tumblok5Well, FullRowsGoAndTheRowsAboveFallIntoPlace) {
    struct Case {
        const char* what;
        std::vector<std::string> before, after;
        std::vector<int> found;
    };
    const Case cases[] = {
        {"no full row", {"1..........", "11111111.11"}, {"1..........", "11111111.11"}, {}},
        {"the bottom row", {"..3........", Full}, {Empty, "..3........"}, {24}},
        {"two adjacent rows", {".4.........", Full, Full, "5.........."},
         {Empty, Empty, ".4.........", "5.........."}, {23, 22}},
        {"two rows apart", {"6..........", Full, ".7.........", Full, "..8........"},
         {Empty, Empty, "6..........", ".7.........", "..8........"}, {23, 21}},
        {"four rows", {"..2........", Full, Full, Full, Full}, {Empty, Empty, Empty, Empty, "..2........"},
         {24, 23, 22, 21}},
    };
    for (const Case& c : cases) {
        Well well = Bottom(c.before);
        int top = FindTopRow(well, 0);
        EXPECT_EQ(top, 1) << c.what;
        int rows[MostRowsAtOnce];
        int n = FindFullRows(well, top, rows);
        // Full rows are expected from the bottom up. In "two rows apart" the block spans rows
        // 20..24, so its full rows 21 and 23 come back as {23, 21}.
        EXPECT_EQ(std::vector<int>(rows, rows + n), c.found) << c.what;
        RemoveRows(well, rows, n);
        int first = WellRows - static_cast<int>(c.before.size());
        EXPECT_EQ(RowsOf(well, first, static_cast<int>(c.before.size())), c.after) << c.what;
        for (int r = 0; r < first; ++r)
            EXPECT_TRUE(IsRowEmpty(well, r)) << c.what << " row " << r;
    }
}

TEST(Tumblok5Well, RowZeroKeepsItsContentAndFallsIntoRowOne) {
    std::vector<std::string> rows(25, Empty);
    rows[0] = "9..........";
    rows[24] = Full;
    Well well = WellFromRows(rows);
    int found[MostRowsAtOnce];
    int n = FindFullRows(well, 1, found);
    ASSERT_EQ(n, 1);
    RemoveRows(well, found, n);
    // Row 0 is copied into row 1 and also left as it was, so the 9 shows in both rows.
    EXPECT_EQ(RowsOf(well, 0, 2), (std::vector<std::string>{"9..........", "9.........."}));
}

TEST(Tumblok5Well, RowsAtOrAboveTheTopAreNotLookedAt) {
    // Rows 1..3 hold cells, so the first empty row is 4; a full row 3 stays.
    std::vector<std::string> rows(25, Empty);
    rows[1] = "1..........";
    rows[2] = "1..........";
    rows[3] = Full;
    rows[24] = Full;
    Well well = WellFromRows(rows);
    int top = FindTopRow(well, 0);
    EXPECT_EQ(top, 4);
    int found[MostRowsAtOnce];
    int n = FindFullRows(well, top, found);
    // Row 3 is full too, but it lies above the top row 4, so only row 24 is found.
    EXPECT_EQ(std::vector<int>(found, found + n), std::vector<int>{24});
    // With no empty row at all the top stays where it was.
    Well packed = WellFromRows(std::vector<std::string>(25, "1.........."));
    EXPECT_EQ(FindTopRow(packed, 7), 7);
}
