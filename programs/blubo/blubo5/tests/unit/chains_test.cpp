/*
 * Checks the group search, removal, chains, scoring and gravity on small wells written from the
 * bottom row. Each table case gives a well with either a start cell and reach, or the expected
 * rows, score and number of watcher passes.
 */
#include <gtest/gtest.h>
#include <vector>
#include "board_text.h"
#include "chains.h"

namespace {

using Rows = std::vector<std::string>;

// Counts the watcher's calls: one per removal-and-gravity pass, including the final pass that
// removes nothing.
class PassCounter : public ChainWatcher {
public:
    void PassDone(const Board&) override { ++passes; }
    int passes = 0;
};

}  // namespace

// A blob with no neighbour of its colour counts 0, so both the lone blob and the checkerboard of
// 1s and 2s give 0.
TEST(Blubo5FloodCount, ReachesEveryBlobOfTheGroupAndNoOther) {
    struct Case {
        const char* what;
        Rows well;
        int col, row, reached;
    };
    const std::vector<Case> cases = {
        {"lone blob", {"..1......."}, 2, 17, 0},
        {"two", {"..11......"}, 2, 17, 2},
        {"three in an L", {"..1.......", "..11......"}, 2, 17, 3},
        {"a square", {"22........", "22........"}, 0, 16, 4},
        {"a long line", {"3333333333"}, 9, 17, 10},
        {"a big block", {"0000000000", "0000000000", "0000000000"}, 4, 16, 30},
        {"other colours around", {"1212......", "2121......"}, 1, 17, 0},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.well);
        Counters counters;
        FloodCount(board, c.col, c.row, counters);
        EXPECT_EQ(CountReached(counters), c.reached) << c.what;
    }
}

// In the chain case, pass one removes the four 1s (4 points) but not the 2 at (3,16), which
// touches none of the three 2s in row 17. That 2 then falls to (3,17), pass two removes the four
// 2s (8 points in all), and pass three finds nothing.
TEST(Blubo5Chains, GroupsOfFourOrMoreGoAndScoreOnePointPerBlob) {
    struct Case {
        const char* what;
        Rows before, after;
        int score, passes;
    };
    const std::vector<Case> cases = {
        {"four in a line", {"1111......"}, {".........."}, 4, 2},
        {"a square", {"22........", "22........"}, {"..........", ".........."}, 4, 2},
        {"an L, other colours stay and fall", {"3.0.......", "3.1.......", "33........"},
         {"..........", "..0.......", "..1......."}, 4, 2},
        {"three stay", {"111......."}, {"111......."}, 0, 1},
        {"five", {"00000....."}, {".........."}, 5, 2},
        {"a chain formed by the fall goes in the next pass", {"...2......", "1111222..."},
         {"..........", ".........."}, 8, 3},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.before);
        int score = 0;
        PassCounter watcher;
        ResolveChains(board, score, watcher);
        // Only the listed bottom rows are compared; cells above them are not checked.
        EXPECT_EQ(BottomRows(board, static_cast<int>(c.after.size())), c.after) << c.what;
        EXPECT_EQ(score, c.score) << c.what;
        EXPECT_EQ(watcher.passes, c.passes) << c.what;
    }
}

TEST(Blubo5Chains, GravityLetsEveryBlobFallAsFarAsItGoes) {
    // The fourth text row has eleven characters, and BoardFromBottom reads only the first ten.
    // Column 0 holds a 1 above a gap above a 2, so the two blobs end stacked in rows 16 and 17.
    Board board = BoardFromBottom({"1.........", "..........", "2..3......", "...........", "..1.....0."});
    ApplyGravity(board);
    EXPECT_EQ(BottomRows(board, 5), (Rows{"..........", "..........", "..........", "1.........", "2.13....0."}));
    EXPECT_FALSE(TopRowTaken(board));
    // Any single blob in row 0, here in column 7, ends the game.
    board.Set(7, 0, 2);
    EXPECT_TRUE(TopRowTaken(board));
}
