/*
 * Checks blubo2's falling pair: where a new pair starts and how its colours are drawn, how keys
 * move and turn it, which cells count as free, how it falls or lands, and when a new pair still
 * has room. A pair is two cells, (x1, y1) and (x2, y2), with colours c1 and c2. In these tests the
 * board has columns 0..5 and rows 0..11, with row 11 at the bottom.
 */
#include <gtest/gtest.h>
#include <vector>
#include "board_text.h"
#include "groups.h"
#include "pair.h"

namespace {

// Colours are fixed at 1 and 2 because SameCells compares only positions.
Pair MakePair(int x1, int y1, int x2, int y2) { return Pair{x1, y1, x2, y2, 1, 2}; }

bool SameCells(const Pair& a, const Pair& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

}  // namespace

TEST(Blubo2NewPair, LiesAtTheTopInColumnsTwoAndThreeWithTheFirstColourDrawnFirst) {
    std::vector<int> draws = {5, 6};
    size_t next = 0;
    Pair pair = NewPair([&] { return draws[next++]; });
    EXPECT_TRUE(SameCells(pair, MakePair(2, 0, 3, 0)));
    EXPECT_EQ(pair.c1, 6);  // 5 % 6 + 1
    EXPECT_EQ(pair.c2, 1);  // 6 % 6 + 1

    // PairAt is expected to put the first blob at (9, 0), keep the second one column to its right
    // and keep the colours.
    Pair shown = PairAt(pair, 9, 0);
    EXPECT_TRUE(SameCells(shown, MakePair(9, 0, 10, 0)));
    EXPECT_EQ(shown.c1, 6);
}

// Up cycles the second blob through right, above, left and below around the first, and down runs
// the cycle the other way. A refused move or turn leaves the pair as it was. No key may land the
// pair or change the board's blob count.
TEST(Blubo2Keys, MovesAndTurnsAreTakenBackAtWallsBottomAndBlobs) {
    struct Case {
        const char* what;
        std::vector<std::string> well;
        Pair pair;
        int key;
        Pair expected;
    };
    const std::vector<Case> cases = {
        {"left", {}, MakePair(2, 5, 3, 5), CodeLeft, MakePair(1, 5, 2, 5)},
        {"right", {}, MakePair(2, 5, 3, 5), CodeRight, MakePair(3, 5, 4, 5)},
        {"left at the wall", {}, MakePair(0, 5, 1, 5), CodeLeft, MakePair(0, 5, 1, 5)},
        {"right at the wall", {}, MakePair(4, 5, 5, 5), CodeRight, MakePair(4, 5, 5, 5)},
        {"left onto a blob", {"1....."}, MakePair(1, 11, 2, 11), CodeLeft, MakePair(1, 11, 2, 11)},
        {"up: right turns to above", {}, MakePair(2, 5, 3, 5), CodeUp, MakePair(2, 5, 2, 4)},
        {"up: above turns to left", {}, MakePair(2, 5, 2, 4), CodeUp, MakePair(2, 5, 1, 5)},
        {"up: left turns to below", {}, MakePair(2, 5, 1, 5), CodeUp, MakePair(2, 5, 2, 6)},
        {"up: below turns to right", {}, MakePair(2, 5, 2, 6), CodeUp, MakePair(2, 5, 3, 5)},
        {"down: right turns to below", {}, MakePair(2, 5, 3, 5), CodeDown, MakePair(2, 5, 2, 6)},
        {"down: below turns to left", {}, MakePair(2, 5, 2, 6), CodeDown, MakePair(2, 5, 1, 5)},
        {"up in the top row goes off the board", {}, MakePair(2, 0, 3, 0), CodeUp, MakePair(2, 0, 3, 0)},
        {"down in the bottom row goes off the board", {}, MakePair(2, 11, 3, 11), CodeDown,
         MakePair(2, 11, 3, 11)},
        {"up at the left wall", {}, MakePair(0, 5, 0, 4), CodeUp, MakePair(0, 5, 0, 4)},
        {"a turn onto a blob", {"..1..."}, MakePair(2, 10, 3, 10), CodeDown, MakePair(2, 10, 3, 10)},
        {"other keys do nothing", {}, MakePair(2, 5, 3, 5), 65, MakePair(2, 5, 3, 5)},
    };
    for (const Case& c : cases) {
        BlobGrid board = BoardFromBottom(c.well);
        Pair pair = c.pair;
        bool landed = false;
        TryKey(pair, board, landed, c.key);
        EXPECT_TRUE(SameCells(pair, c.expected))
            << c.what << ": got (" << pair.x1 << "," << pair.y1 << ") (" << pair.x2 << "," << pair.y2 << ")";
        EXPECT_FALSE(landed) << c.what;
        EXPECT_EQ(CountBlobs(board), CountBlobs(BoardFromBottom(c.well))) << c.what;
    }
}

// The board is empty, so a false result can only come from a cell outside columns 0..5 or rows
// 0..11. The last call puts the two cells in opposite corners, which are both inside.
TEST(Blubo2Keys, CellsOffTheBoardAreNeverRead) {
    BlobGrid board;
    for (Pair pair : {MakePair(-1, 0, 0, 0), MakePair(5, 0, 6, 0), MakePair(0, 11, 0, 12),
                      MakePair(0, -1, 0, 0)})
        EXPECT_FALSE(PairCellsFree(board, pair));
    EXPECT_TRUE(PairCellsFree(board, MakePair(0, 0, 5, 11)));
}

// A pair with both cells free below moves down one row. Otherwise it is written into the board
// where it stands, even with one half over a hole, as in the step case.
TEST(Blubo2FallOrLand, FallsOneRowOrWritesThePairWhereItStands) {
    struct Case {
        const char* what;
        std::vector<std::string> well;
        Pair pair;
        bool lands;
        std::vector<std::string> after;  // the bottom rows after a landing
    };
    const std::vector<Case> cases = {
        {"free below", {"......", "......"}, MakePair(2, 9, 3, 9), false, {}},
        {"bottom row", {"......"}, MakePair(2, 11, 3, 11), true, {"..12.."}},
        {"upright on the bottom row", {"......", "......"}, MakePair(2, 11, 2, 10), true, {"..2...", "..1..."}},
        {"across a step: written unchanged", {"......", "...5.."}, MakePair(2, 10, 3, 10), true,
         {"..12..", "...5.."}},
    };
    for (const Case& c : cases) {
        BlobGrid board = BoardFromBottom(c.well);
        Pair pair = c.pair;
        bool landed = false;
        FallOrLand(pair, board, landed);
        EXPECT_EQ(landed, c.lands) << c.what;
        if (c.lands) {
            EXPECT_TRUE(SameCells(pair, c.pair)) << c.what;
            EXPECT_EQ(BottomRows(board, static_cast<int>(c.after.size())), c.after) << c.what;
        } else {
            EXPECT_EQ(pair.y1, c.pair.y1 + 1) << c.what;
            EXPECT_EQ(pair.y2, c.pair.y2 + 1) << c.what;
        }
    }
}

// Only the two spawn cells, columns 2 and 3 of row 0, decide the result. Set takes the column
// first, so the blobs in columns 1 and 4 beside them change nothing.
TEST(Blubo2Spawn, TheGameGoesOnWhileBothSpawnCellsAreEmpty) {
    Pair spawn = MakePair(2, 0, 3, 0);
    BlobGrid board;
    EXPECT_TRUE(PairSpawnFree(board, spawn));
    board.Set(1, 0, 4);
    board.Set(4, 0, 4);
    EXPECT_TRUE(PairSpawnFree(board, spawn));
    board.Set(3, 0, 4);
    EXPECT_FALSE(PairSpawnFree(board, spawn));
}

// The first call falls from row 9 to row 10. The second finds the 5 under column 3 and lands the
// pair in row 10. Gravity then drops the 1 of column 2 to the floor while the 2 stays on the 5.
TEST(Blubo2FallOrLand, APairLandedAcrossAStepSplitsWhenTheBoardSettles) {
    BlobGrid board = BoardFromBottom({"......", "......", "...5.."});
    Pair pair{2, 9, 3, 9, 1, 2};
    bool landed = false;
    FallOrLand(pair, board, landed);
    FallOrLand(pair, board, landed);
    ASSERT_TRUE(landed);
    ApplyGravity(board);
    EXPECT_EQ(BottomRows(board, 3), (std::vector<std::string>{"......", "...2..", "..15.."}));
}
