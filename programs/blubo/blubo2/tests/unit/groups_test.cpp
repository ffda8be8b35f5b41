/*
 * Checks blubo2's board rules from outside: gravity, the size count of a one-colour group, removal
 * of groups with its scoring and watcher calls, and how the fall delay follows the score. Boards
 * are written with the bottom row last and read back with BoardFromBottom and BottomRows. Most
 * tests run a table of cases and tag each failure with the case's name.
 */
#include <gtest/gtest.h>
#include <vector>
#include "board_text.h"
#include "groups.h"
#include "pace.h"

namespace {

using Rows = std::vector<std::string>;

// Counts the calls RemoveGroups makes, so a test can check how many groups it found and how many
// cells it changed.
class CountingWatcher : public RemovalWatcher {
public:
    void GroupFound() override { ++groups; }
    void CellChanged(int, int) override { ++cells; }
    int groups = 0;
    int cells = 0;
};

}  // namespace

TEST(Blubo2Gravity, EveryBlobComesDownOntoTheBlobOrFloorBelow) {
    BlobGrid grid = BoardFromBottom({"1.....", "...2..", "1.3...", "......", "..4..5"});
    ApplyGravity(grid);
    // Column 2's 3 comes to rest on the 4, column 3's 2 drops to the floor beside it, and the two
    // 1s of column 0 stack with no gap.
    EXPECT_EQ(BottomRows(grid, 5), (Rows{"......", "......", "......", "1.3...", "1.42.5"}));
}

// Each case gives a half-open range instead of one size. Groups of one to three must be counted
// exactly, the mixed-colour case only has to stay under four, and larger groups only have to reach
// four, so the square may give anything from 4 to 9.
TEST(Blubo2FloodCount, ReachesFourExactlyForGroupsOfFourOrMore) {
    struct Case {
        const char* what;
        Rows well;
        int col, row;
        int atLeast, below;  // the count lies in [atLeast, below)
    };
    const std::vector<Case> cases = {
        {"lone blob", {"..1..."}, 2, 11, 1, 2},
        {"three in a row", {"111..."}, 0, 11, 3, 4},
        {"an L of three", {"1.....", "11...."}, 0, 11, 3, 4},
        {"four in a row", {"1111.."}, 3, 11, 4, 5},
        {"four upright", {"..2...", "..2...", "..2...", "..2..."}, 2, 8, 4, 5},
        {"a square", {"33....", "33...."}, 0, 10, 4, 10},
        {"an L of four", {"4.....", "4.....", "44...."}, 1, 11, 4, 5},
        {"other colours do not join", {"1213..", "2121.."}, 1, 11, 1, 4},
        {"a corner of the board", {"55....", "5....."}, 0, 11, 3, 4},
    };
    for (const Case& c : cases) {
        BlobGrid grid = BoardFromBottom(c.well);
        int count = FloodCount(grid, c.col, c.row);
        EXPECT_GE(count, c.atLeast) << c.what;
        EXPECT_LT(count, c.below) << c.what;
    }
}

// Every changed cell, removed or moved down, is expected to be worth 50 points. Four in a row
// alone gives 4 × 50 = 200, and one blob coming down onto it gives 5 × 50 = 250. A group already
// present in turnCopy is expected to stay and score 0.
TEST(Blubo2RemoveGroups, RemovesNewGroupsOfFourAndScoresEveryChangedCell) {
    struct Case {
        const char* what;
        Rows turnCopy, board, after;
        int score;
    };
    const std::vector<Case> cases = {
        {"four in a row with nothing above: 200", {"......"}, {"1111.."}, {"......"}, 200},
        {"one blob of another colour above: 250", {"......", "......"},
         {"..2...", "1111.."}, {"......", "..2..."}, 250},
        {"three stay", {"......"}, {"111..."}, {"111..."}, 0},
        {"an L of four and a square go", {"......", "......", "......"},
         {"3.....", "3.44..", "33443."}, {"......", "......", "....3."}, 400},
        {"touching blobs of other colours stay", {"......", "......"},
         {"1111..", "2332.."}, {"......", "2332.."}, 200},
        {"an old group is left alone", {"1111.."}, {"1111.."}, {"1111.."}, 0},
        {"two of a colour stay while another group goes", {"......", "......"},
         {"55....", "1111.."}, {"......", "55...."}, 50 * 6},
    };
    for (const Case& c : cases) {
        BlobGrid turnCopy = BoardFromBottom(c.turnCopy);
        BlobGrid board = BoardFromBottom(c.board);
        int score = 0;
        CountingWatcher watcher;
        RemoveGroups(turnCopy, board, score, watcher);
        EXPECT_EQ(BottomRows(board, static_cast<int>(c.after.size())), c.after) << c.what;
        EXPECT_EQ(score, c.score) << c.what;
        EXPECT_EQ(watcher.cells * 50, c.score) << c.what;
    }
}

TEST(Blubo2RemoveGroups, AGroupFormedAheadOfTheScanGoesInTheSameTurnButNotOneBehindIt) {
    // The landed pair is the "11" at the left of the bottom row. Once the
    // fours go, the 2s above come down and make a new group of four in the
    // bottom row, where the scan has not yet looked: it goes too.
    {
        BlobGrid turnCopy = BoardFromBottom({"2.....", "222...", "..11.."});
        BlobGrid board = BoardFromBottom({"2.....", "222...", "1111.."});
        int score = 0;
        CountingWatcher watcher;
        RemoveGroups(turnCopy, board, score, watcher);
        EXPECT_EQ(watcher.groups, 2);
        EXPECT_EQ(CountBlobs(board), 0);
    }
    // Landed at the right: by the time the 2s come down, the scan has passed
    // the cells of the bottom row they fill, and the blobs above were there
    // before the turn, so they stay for now.
    {
        BlobGrid turnCopy = BoardFromBottom({"2.....", "222...", "11...."});
        BlobGrid board = BoardFromBottom({"2.....", "222...", "1111.."});
        int score = 0;
        CountingWatcher watcher;
        RemoveGroups(turnCopy, board, score, watcher);
        EXPECT_EQ(watcher.groups, 1);
        EXPECT_EQ(BottomRows(board, 2), (Rows{"2.....", "222..."}));
    }
}

// The delay only drops when one step crosses exactly one of the 400 and 800 marks. Reaching a mark
// counts (350 to 400), starting on it does not (400 to 450), and a jump over both (350 to 800)
// leaves 100.
TEST(Blubo2Pace, TheDelayDropsAt400And800PointsButNotForOneJumpOverBoth) {
    struct Case {
        int before, after, delay;
    };
    const std::vector<Case> cases = {
        {350, 399, 100}, {350, 400, 80}, {399, 799, 80}, {400, 450, 100},
        {750, 800, 80},  {799, 1200, 80}, {800, 900, 100}, {350, 800, 100}, {100, 1000, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextDelay(100, c.before, c.after), c.delay) << c.before << " -> " << c.after;
    // Two separate crossings from StartDelay, each in its own call, are expected to end at 60.
    EXPECT_EQ(NextDelay(NextDelay(StartDelay, 300, 400), 600, 850), 60);
}
