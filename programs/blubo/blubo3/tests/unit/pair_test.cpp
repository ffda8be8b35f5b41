/*
 * Checks blubo3's falling pair: where a new pair enters and how its colours are drawn, what every
 * key does when walls, blobs or the top row are in the way, and how FallStep drops, lands and
 * splits a pair. Pairs are built by At with colours 1 and 2, and Same compares only place and
 * orientation.
 */
#include <gtest/gtest.h>
#include <vector>
#include "board_text.h"
#include "pair.h"

namespace {

using Rows = std::vector<std::string>;

Pair At(int row, int col, int orientation) { return Pair{row, col, 1, 2, orientation}; }

bool Same(const Pair& a, const Pair& b) {
    return a.row == b.row && a.col == b.col && a.orientation == b.orientation;
}

}  // namespace

TEST(Blubo3NewPair, EntersInColumnThreeWithOnlyItsSecondBlobInASeenRow) {
    std::vector<int> draws = {7, 5};
    size_t next = 0;
    Pair pair = NewPair([&] { return draws[next++]; });
    EXPECT_EQ(pair.c1, 3);  // 7 % 5 + 1
    EXPECT_EQ(pair.c2, 1);
    BlobCell cells[2];
    PairCells(pair, cells);
    // The first blob is in hidden row 0 and the second in row 1, the first seen row.
    EXPECT_EQ(cells[0].row, 0);
    EXPECT_EQ(cells[0].col, 3);
    EXPECT_EQ(cells[1].row, 1);
    EXPECT_EQ(cells[1].col, 3);
}

// Refusals depend on the second blob too. A pair whose second blob lies left at column 1 cannot go
// left, since that blob would reach column -1. A turn to above is refused in row 0 but allowed in
// row 1, because row 0 is still on the board.
TEST(Blubo3Keys, MovesAndTurnsFollowTheTableAndKeepOffWallsAndBlobs) {
    struct Case {
        const char* what;
        Rows well;
        Pair pair;
        int key;
        Pair expected;
    };
    const std::vector<Case> cases = {
        {"left", {}, At(5, 3, SecondBelow), CodeLeft, At(5, 2, SecondBelow)},
        {"right", {}, At(5, 3, SecondBelow), CodeRight, At(5, 4, SecondBelow)},
        {"left at the wall", {}, At(5, 0, SecondBelow), CodeLeft, At(5, 0, SecondBelow)},
        {"right at the wall", {}, At(5, 6, SecondAbove), CodeRight, At(5, 6, SecondAbove)},
        {"left with the second blob left, at column 1", {}, At(5, 1, SecondLeft), CodeLeft, At(5, 1, SecondLeft)},
        {"right with the second blob right, at column 5", {}, At(5, 5, SecondRight), CodeRight,
         At(5, 5, SecondRight)},
        {"left onto a blob beside the lower blob", {"..1....", "..1...."}, At(13, 3, SecondBelow), CodeLeft,
         At(13, 3, SecondBelow)},
        {"right beside a blob", {"....1.."}, At(15, 3, SecondAbove), CodeRight, At(15, 3, SecondAbove)},
        {"up: above turns right", {}, At(5, 3, SecondAbove), CodeUp, At(5, 3, SecondRight)},
        {"up: right turns below", {}, At(5, 3, SecondRight), CodeUp, At(5, 3, SecondBelow)},
        {"up: below turns left", {}, At(5, 3, SecondBelow), CodeUp, At(5, 3, SecondLeft)},
        {"up: left turns above", {}, At(5, 3, SecondLeft), CodeUp, At(5, 3, SecondAbove)},
        {"down: above turns left", {}, At(5, 3, SecondAbove), CodeDown, At(5, 3, SecondLeft)},
        {"down: left turns below", {}, At(5, 3, SecondLeft), CodeDown, At(5, 3, SecondBelow)},
        {"down: below turns right", {}, At(5, 3, SecondBelow), CodeDown, At(5, 3, SecondRight)},
        {"down: right turns above", {}, At(5, 3, SecondRight), CodeDown, At(5, 3, SecondAbove)},
        {"turning below in the bottom row", {}, At(15, 3, SecondRight), CodeUp, At(15, 3, SecondRight)},
        {"turning below onto a blob", {"...1..."}, At(14, 3, SecondLeft), CodeDown, At(14, 3, SecondLeft)},
        {"turning right at the wall", {}, At(5, 6, SecondAbove), CodeUp, At(5, 6, SecondAbove)},
        {"turning left at the wall", {}, At(5, 0, SecondBelow), CodeUp, At(5, 0, SecondBelow)},
        {"turning above from row 0 would leave the board", {}, At(0, 3, SecondRight), CodeDown,
         At(0, 3, SecondRight)},
        {"turning above from row 1 reaches row 0", {}, At(1, 3, SecondLeft), CodeUp, At(1, 3, SecondAbove)},
        {"other keys", {}, At(5, 3, SecondBelow), 32, At(5, 3, SecondBelow)},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.well);
        Pair pair = c.pair;
        // The return value is not checked; only the pair's place and orientation are compared.
        ApplyKey(board, pair, c.key);
        EXPECT_TRUE(Same(pair, c.expected)) << c.what << ": row " << pair.row << " col " << pair.col
                                            << " orientation " << pair.orientation;
    }
}

TEST(Blubo3FallStep, AnUprightPairFallsUntilItRestsThenJoinsTheBoard) {
    Board board = BoardFromBottom({"...4..."});
    Pair pair = At(12, 3, SecondBelow);
    BlobCell landed[2];
    // At row 12 the second blob is in row 13 and row 14 below it is free, so the pair moves down.
    // From row 13 the second blob rests on the 4, so the next step writes the pair into the board.
    EXPECT_FALSE(FallStep(board, pair, landed));
    EXPECT_EQ(pair.row, 13);
    EXPECT_TRUE(FallStep(board, pair, landed));
    EXPECT_EQ(BottomRows(board, 3), (Rows{"...1...", "...2...", "...4..."}));
}

TEST(Blubo3FallStep, ALyingPairAcrossAStepSplitsAtOnce) {
    Board board = BoardFromBottom({"...4...", "...4..."});
    Pair pair = At(13, 2, SecondRight);  // the second blob rests on the step, the first hangs over the hole
    BlobCell landed[2];
    // The pair as a whole cannot fall, so it lands at once. The first blob then drops alone to row
    // 15 while the second stays on the step in row 13.
    EXPECT_TRUE(FallStep(board, pair, landed));
    EXPECT_EQ(BottomRows(board, 3), (Rows{"...2...", "...4...", "..14..."}));
    EXPECT_EQ(landed[0].row, 15);
    EXPECT_EQ(landed[1].row, 13);
}

TEST(Blubo3FallStep, APairOnTheBottomRowLandsThere) {
    Board board;
    Pair pair = At(15, 3, SecondLeft);
    BlobCell landed[2];
    EXPECT_TRUE(FallStep(board, pair, landed));
    // Turned left, the second blob is in column 2 and the first in column 3.
    EXPECT_EQ(BottomRows(board, 1), (Rows{"..21..."}));
}
