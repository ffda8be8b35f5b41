#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "fours.h"
#include "board_text.h"

namespace {

using Rows = std::vector<std::string>;

struct Landing {
    const char* what;
    Rows before;
    CellAt a, b;  // the landed pair
    Rows after;
    int score;
};

void Check(const std::vector<Landing>& cases) {
    for (const Landing& c : cases) {
        Grid grid = BoardFromBottom(c.before);
        int score = 0;
        FoursWatcher quiet;
        ScoreLanding(grid, c.a, c.b, score, quiet);
        EXPECT_EQ(BottomRows(grid, static_cast<int>(c.after.size())), c.after) << c.what;
        EXPECT_EQ(score, c.score) << c.what;
    }
}

}  // namespace

TEST(Blubo4SameNeighbours, TakesRightLeftBelowAboveAndNoMoreThanThree) {
    Grid grid = BoardFromBottom({".....1.", "....111", ".....1."});
    CellAt slots[3];
    ASSERT_EQ(SameNeighbours(grid, {5, 13}, slots), 3);
    EXPECT_EQ(slots[0].col, 6);  // right
    EXPECT_EQ(slots[1].col, 4);  // left
    EXPECT_EQ(slots[2].row, 14);  // below; the one above is left out
    // The last cell of a row and the first of the next are no neighbours.
    Grid edges = BoardFromBottom({"......2", "2......"});
    EXPECT_EQ(SameNeighbours(edges, {6, 13}, slots), 0);
    EXPECT_EQ(SameNeighbours(edges, {0, 14}, slots), 0);
}

TEST(Blubo4FindFour, TakesTheFourCellsAsTheSearchFindsThem) {
    // The start cell has two neighbours of its colour, above and below; the
    // one below has three, so the four are those three and the one above,
    // which touches none of them: the start cell itself stays.
    Grid grid = BoardFromBottom({"..1....", "..1....", ".111...", "......."});
    CellAt four[4];
    ASSERT_TRUE(FindFour(grid, {2, 12}, four));
    const CellAt expected[4] = {{3, 13}, {1, 13}, {2, 13}, {2, 11}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(four[k].col, expected[k].col) << k;
        EXPECT_EQ(four[k].row, expected[k].row) << k;
    }
    EXPECT_FALSE(FindFour(BoardFromBottom({"111...."}), {0, 14}, four));
    EXPECT_FALSE(FindFour(BoardFromBottom({"111...."}), {1, 14}, four));
}

TEST(Blubo4Landing, GroupsOfFourNextToThePairGoForAHundred) {
    Check({
        {"a line of four under the pair", {"23.....", "1111..."}, {0, 13}, {1, 13}, {".......", "23....."}, 100},
        {"a square under the pair", {"..34...", "..22...", "..22..."}, {2, 12}, {3, 12},
         {".......", ".......", "..34..."}, 100},
        {"an L beside an upright pair", {"32.....", "31.....", "33....."}, {1, 13}, {1, 12},
         {".......", ".2.....", ".1....."}, 100},
        {"three stay", {"22.....", "111...."}, {0, 13}, {1, 13}, {"22.....", "111...."}, 0},
        {"other colours stay and come down", {"234....", "1111..."}, {0, 13}, {1, 13}, {".......", "234...."},
         100},
        {"a line of five loses four", {"33.....", "11111.."}, {0, 13}, {1, 13}, {".......", "33..1.."}, 100},
    });
}

TEST(Blubo4Landing, BlobsComingDownIntoTheGapMakeAnotherFourForTheBonus) {
    // The 1s go; the pair of 2s comes down beside two more 2s: 250 more.
    Check({
        {"100 then 250", {"..22...", "111122."}, {2, 13}, {3, 13}, {".......", "......."}, 350},
    });
}

TEST(Blubo4Landing, BlobsSettleDownTheirColumnAndColumnsCloseOverRemovedCells) {
    Grid grid = BoardFromBottom({"..1....", ".......", "......."});
    FoursWatcher quiet;
    SettleColumn(grid, {2, 12}, quiet);
    EXPECT_EQ(BottomRows(grid, 3), (Rows{".......", ".......", "..1...."}));

    Grid column = BoardFromBottom({"3......", ".......", "2......", "......."});
    CollapseAbove(column, 0, 14, quiet);
    EXPECT_EQ(BottomRows(column, 4), (Rows{".......", "3......", ".......", "2......"}));
    CollapseAbove(column, 2, 14, quiet);  // nothing above: nothing moves
    EXPECT_EQ(CountBlobs(column), 2);
}

TEST(Blubo4Level, OneMoreEveryFiveHundredPointsUpToTen) {
    struct Case {
        int score, level;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {499, 1}, {500, 2}, {999, 2}, {1000, 3}, {4999, 10}, {5000, 10},
                                           {9000, 10}})
        EXPECT_EQ(LevelForScore(c.score, 10), c.level) << c.score;
    EXPECT_EQ(LevelForScore(500, 1), 2);
    EXPECT_EQ(500 / LevelForScore(500, 1), 250);  // ms per row from level 2
}
