/*
 * Checks the pair rules on small wells built with BoardFromBottom: each case writes a pair into
 * the grid, runs one rule and compares the pair's cells, the blob count or the bottom rows with
 * what is expected. Cases sit in tables whose description is printed with any failing expectation,
 * so one test walks many positions.
 */
#include <gtest/gtest.h>
#include <vector>
#include "board_text.h"
#include "pair.h"

namespace {

using Rows = std::vector<std::string>;

// Colours 1 and 2 let a check tell the first blob from the second by a cell's value. Pair's fields
// run x1, x2, y1, y2, so the braces take both columns first.
Pair Placed(Grid& grid, int x1, int y1, int x2, int y2) {
    Pair pair{x1, x2, y1, y2, 1, 2};
    WritePair(grid, pair);
    return pair;
}

// Positions only, in the x1, y1, x2, y2 order the case tables use.
bool At(const Pair& p, int x1, int y1, int x2, int y2) {
    return p.x1 == x1 && p.y1 == y1 && p.x2 == x2 && p.y2 == y2;
}

}  // namespace

TEST(Blubo4NewPair, EntersUprightInColumnThreeAndTheNextPairStaysOutOfTheGrid) {
    // Draws are used in order, two per NewPair: 6 and 1 give colours 3 and 2, then 3 and 0 give 4
    // and 1.
    std::vector<int> draws = {6, 1, 3, 0};
    size_t next = 0;
    RandomSource random = [&] { return draws[next++]; };
    Pair current = NewPair(random);
    EXPECT_TRUE(At(current, 3, 0, 3, 1));
    EXPECT_EQ(current.c1, 3);  // 6 % 4 + 1
    EXPECT_EQ(current.c2, 2);
    Grid grid;
    WritePair(grid, current);
    Pair coming = NewPair(random);  // made each turn; only its colours are used, later
    // The second pair is never written, so the grid still holds just the first pair's two blobs.
    EXPECT_EQ(CountBlobs(grid), 2);
    Pair entered = AtEntry(coming);
    EXPECT_TRUE(At(entered, 3, 0, 3, 1));
    EXPECT_EQ(entered.c1, 4);
    EXPECT_EQ(entered.c2, 1);
}

TEST(Blubo4Keys, LettersSetTheirFlagsAndTheCharacterCodesDoNothing) {
    KeyFlags flags;
    // Lower-case letters, an unlisted letter and other codes must leave every flag false.
    for (int code : {int('a'), int('k'), int('m'), int('o'), int('l'), int('B'), 316, 32}) AddKey(flags, code);
    EXPECT_FALSE(flags.drop || flags.left || flags.right || flags.turnO || flags.turnL);
    for (int code : {'A', 'K', 'M', 'O', 'L'}) AddKey(flags, code);
    EXPECT_TRUE(flags.drop && flags.left && flags.right && flags.turnO && flags.turnL);
}

TEST(Blubo4Moves, SidewaysMovesStopAtTheWallsAndAtRestingBlobs) {
    struct Case {
        const char* what;
        Rows well;
        int x1, y1, x2, y2, delta;
        bool moves;
    };
    // In the lying case the first blob moves into the second's old cell, which counts as free
    // because the pair holds it. The last case is refused because the lower blob's target (4,14)
    // is taken.
    const std::vector<Case> cases = {
        {"K in the middle", {}, 3, 5, 3, 6, -1, true},
        {"K at column 0", {}, 0, 5, 0, 6, -1, false},
        {"M at column 6", {}, 6, 5, 6, 6, +1, false},
        {"M with the second blob at column 6", {}, 5, 5, 6, 5, +1, false},
        {"K lying, the first blob moving into the second's cell", {}, 3, 5, 2, 5, -1, true},
        {"K onto a resting blob", {"..1....", "..1...."}, 3, 12, 3, 13, -1, false},
        {"M onto a resting blob beside the lower blob", {"....1.."}, 3, 14, 3, 13, +1, false},
    };
    for (const Case& c : cases) {
        Grid grid = BoardFromBottom(c.well);
        Pair pair = Placed(grid, c.x1, c.y1, c.x2, c.y2);
        // A copy of the grid lets a refused move be checked to leave every row unchanged.
        Grid before = grid;
        EXPECT_EQ(MoveSideways(grid, pair, c.delta), c.moves) << c.what;
        if (c.moves) {
            EXPECT_TRUE(At(pair, c.x1 + c.delta, c.y1, c.x2 + c.delta, c.y2)) << c.what;
            EXPECT_EQ(grid.Get(pair.x1, pair.y1), 1) << c.what;
            EXPECT_EQ(grid.Get(pair.x2, pair.y2), 2) << c.what;
            EXPECT_EQ(CountBlobs(grid), CountBlobs(before)) << c.what;
        } else {
            EXPECT_TRUE(At(pair, c.x1, c.y1, c.x2, c.y2)) << c.what;
            EXPECT_EQ(BottomRows(grid, GridRows), BottomRows(before, GridRows)) << c.what;
        }
    }
}

TEST(Blubo4Moves, TurnsGoRoundTheFirstBlobAndAreRefusedOffTheGridOrOntoBlobs) {
    struct Case {
        const char* what;
        Rows well;
        bool turnO;
        int x1, y1, x2, y2;
        bool turns;
        int x2after, y2after;
    };
    // Around a first blob at (3,5), O takes the second below to left to above to right to below; L
    // goes the other way. "O beyond the right side" aims at column 7, and the last case aims at
    // (3,14), which holds a 3.
    const std::vector<Case> cases = {
        {"O: below to left", {}, true, 3, 5, 3, 6, true, 2, 5},
        {"O: left to above", {}, true, 3, 5, 2, 5, true, 3, 4},
        {"O: above to right", {}, true, 3, 5, 3, 4, true, 4, 5},
        {"O: right to below", {}, true, 3, 5, 4, 5, true, 3, 6},
        {"L: below to right", {}, false, 3, 5, 3, 6, true, 4, 5},
        {"L: right to above", {}, false, 3, 5, 4, 5, true, 3, 4},
        {"O at column 0 is refused", {}, true, 0, 5, 0, 6, false, 0, 6},
        {"L at column 6 is refused", {}, false, 6, 5, 6, 6, false, 6, 6},
        {"O up from row 0 would leave the grid", {}, true, 3, 0, 2, 0, false, 2, 0},
        {"L up from row 0 would leave the grid", {}, false, 3, 0, 4, 0, false, 4, 0},
        {"O beyond the right side", {}, true, 6, 5, 6, 4, false, 6, 4},
        {"L beyond the left side", {}, false, 0, 5, 0, 4, false, 0, 4},
        {"O onto a resting blob", {"..3....", "..3...."}, true, 3, 13, 3, 14, false, 3, 14},
        {"O down onto the bottom row's blob", {"...3..."}, true, 3, 13, 4, 13, false, 4, 13},
    };
    for (const Case& c : cases) {
        Grid grid = BoardFromBottom(c.well);
        Pair pair = Placed(grid, c.x1, c.y1, c.x2, c.y2);
        int blobs = CountBlobs(grid);
        EXPECT_EQ(c.turnO ? TurnO(grid, pair) : TurnL(grid, pair), c.turns) << c.what;
        // On refusal x2after and y2after repeat the starting cell, so this checks both outcomes;
        // the first blob never moves.
        EXPECT_TRUE(At(pair, c.x1, c.y1, c.x2after, c.y2after)) << c.what;
        EXPECT_EQ(CountBlobs(grid), blobs) << c.what;
        // Colour 2 must stand at the second blob's expected cell, whether it moved or not.
        EXPECT_EQ(grid.Get(c.x2after, c.y2after), 2) << c.what;
    }
}

TEST(Blubo4Fall, UprightAndLyingPairsFallUntilTheyRest) {
    struct Case {
        const char* what;
        Rows well;
        int x1, y1, x2, y2;
        bool falls;
    };
    // With the second blob above, the first is the lower one and row 14 below it is empty. Lying
    // across a step is refused although (2,14) is empty, since (3,14) holds a blob.
    const std::vector<Case> cases = {
        {"upright, free below", {}, 3, 5, 3, 6, true},
        {"upright, lower blob on the bottom row", {}, 3, 13, 3, 14, false},
        {"upright, lower blob on a blob", {"...1..."}, 3, 12, 3, 13, false},
        {"upright, second above the first", {}, 3, 13, 3, 12, true},
        {"lying, free below both", {}, 2, 5, 3, 5, true},
        {"lying across a step", {"...1..."}, 2, 13, 3, 13, false},
        {"lying on the bottom row", {}, 2, 14, 3, 14, false},
    };
    for (const Case& c : cases) {
        Grid grid = BoardFromBottom(c.well);
        Pair pair = Placed(grid, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(PairCanFall(grid, pair), c.falls) << c.what;
    }
    // From the entry rows one fall empties row 0 and fills row 2, the upper blob taking the lower
    // one's old cell.
    Grid grid;
    Pair pair = Placed(grid, 3, 0, 3, 1);
    FallOne(grid, pair);
    EXPECT_TRUE(At(pair, 3, 1, 3, 2));
    EXPECT_TRUE(grid.Empty(3, 0));
    EXPECT_EQ(grid.Get(3, 2), 2);
}

TEST(Blubo4Fall, AFastDropTakesBothBlobsDownTheirColumns) {
    {
        // Over a blob at (3,14) the lower blob, colour 2, lands on row 13 and the first on row 12
        // above it.
        Grid grid = BoardFromBottom({"...4..."});
        Pair pair = Placed(grid, 3, 0, 3, 1);
        FastDrop(grid, pair);
        EXPECT_TRUE(At(pair, 3, 12, 3, 13));
        EXPECT_EQ(BottomRows(grid, 3), (Rows{"...1...", "...2...", "...4..."}));
    }
    {
        // Over a stack of two in column 2 the first blob stops on row 12 while the second reaches
        // row 14, so the pair ends split.
        Grid grid = BoardFromBottom({"..4....", "..4...."});
        Pair pair = Placed(grid, 2, 3, 3, 3);
        FastDrop(grid, pair);
        EXPECT_TRUE(At(pair, 2, 12, 3, 14));
        EXPECT_EQ(BottomRows(grid, 3), (Rows{"..1....", "..4....", "..42..."}));
    }
}
