/*
 * Checks where a new pair starts and its colours, how each key moves, turns or is refused, and how
 * blobs come to rest one at a time. Wells come from BoardFromBottom, where an empty list gives an
 * empty board. Pairs come from At.
 */
#include <gtest/gtest.h>
#include <vector>
#include "board_text.h"
#include "pair.h"

namespace {

using Rows = std::vector<std::string>;

// Blob 1 gets colour 1 and blob 2 colour 2; the landing tests read these back from the board.
Pair At(int x1, int y1, int x2, int y2) { return Pair{x1, y1, 1, x2, y2, 2}; }

// Compares positions only; colours are left out.
bool Same(const Pair& a, const Pair& b) { return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2; }

}  // namespace

TEST(Blubo5NewPair, LiesInTheTopRowInColumnsFourAndFive) {
    // 6 % 4 gives colour 2 for blob 1, and 9 % 4 gives colour 1 for blob 2.
    std::vector<int> draws = {6, 9};
    size_t next = 0;
    Pair pair = NewPair([&] { return draws[next++]; });
    EXPECT_TRUE(Same(pair, At(4, 0, 5, 0)));
    EXPECT_EQ(pair.c1, 2);
    EXPECT_EQ(pair.c2, 1);
}

// Each case gives the pair the key should yield; for a refused key that is the starting pair. In
// "left onto a blob", the 3s fill (0,14) to (0,17), so both target cells are taken. In "up into
// the left wall", the turn would put blob 2 in column -1. In the top row, an up turn would put it
// in row -1.
TEST(Blubo5Keys, MovesTurnsAndTheSpaceKeepOffWallsBlobsAndTheTop) {
    struct Case {
        const char* what;
        Rows well;
        Pair pair;
        int key;
        Pair expected;
    };
    const std::vector<Case> cases = {
        {"left", {}, At(4, 5, 5, 5), CodeLeft, At(3, 5, 4, 5)},
        {"right", {}, At(4, 5, 5, 5), CodeRight, At(5, 5, 6, 5)},
        {"left at column 0", {}, At(0, 5, 1, 5), CodeLeft, At(0, 5, 1, 5)},
        {"right at column 9", {}, At(9, 5, 9, 4), CodeRight, At(9, 5, 9, 4)},
        {"left onto a blob", {"3.........", "3.........", "3.........", "3........."}, At(1, 15, 1, 14), CodeLeft, At(1, 15, 1, 14)},
        {"up: right turns above", {}, At(4, 5, 5, 5), CodeUp, At(4, 5, 4, 4)},
        {"up: above turns left", {}, At(4, 5, 4, 4), CodeUp, At(4, 5, 3, 5)},
        {"up: left turns below", {}, At(4, 5, 3, 5), CodeUp, At(4, 5, 4, 6)},
        {"up: below turns right", {}, At(4, 5, 4, 6), CodeUp, At(4, 5, 5, 5)},
        {"down: right turns below", {}, At(4, 5, 5, 5), CodeDown, At(4, 5, 4, 6)},
        {"down: below turns left", {}, At(4, 5, 4, 6), CodeDown, At(4, 5, 3, 5)},
        {"down: left turns above", {}, At(4, 5, 3, 5), CodeDown, At(4, 5, 4, 4)},
        {"down: above turns right", {}, At(4, 5, 4, 4), CodeDown, At(4, 5, 5, 5)},
        {"up into the left wall", {}, At(0, 5, 0, 4), CodeUp, At(0, 5, 0, 4)},
        {"up into the right wall", {}, At(9, 5, 9, 6), CodeUp, At(9, 5, 9, 6)},
        {"down into the left wall", {}, At(0, 5, 0, 6), CodeDown, At(0, 5, 0, 6)},
        {"down into the right wall", {}, At(9, 5, 9, 4), CodeDown, At(9, 5, 9, 4)},
        {"up onto a blob on the left", {"3.........", "3........."}, At(1, 16, 1, 15), CodeUp,
         At(1, 16, 1, 15)},
        {"up in the top row would leave the board", {}, At(4, 0, 5, 0), CodeUp, At(4, 0, 5, 0)},
        {"down in the top row would leave the board", {}, At(5, 0, 4, 0), CodeDown, At(5, 0, 4, 0)},
        {"space: one row down", {}, At(4, 5, 5, 5), CodeSpace, At(4, 6, 5, 6)},
        {"no key while a blob rests", {"....3....."}, At(4, 16, 5, 16), CodeLeft, At(4, 16, 5, 16)},
        {"space while a blob rests", {"....3....."}, At(4, 16, 5, 16), CodeSpace, At(4, 16, 5, 16)},
        {"blobs apart do not turn", {}, At(4, 5, 6, 5), CodeUp, At(4, 5, 6, 5)},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.well);
        Pair pair = c.pair;
        // The return value is ignored; the resulting position alone shows whether the key acted.
        ApplyKey(board, pair, c.key);
        EXPECT_TRUE(Same(pair, c.expected)) << c.what << ": (" << pair.x1 << "," << pair.y1 << ") (" << pair.x2
                                            << "," << pair.y2 << ")";
    }
}

TEST(Blubo5Fall, EachBlobFallsOnItsOwnAndRestsInTheBoard) {
    // A lying pair across a step: the blob over the step rests and joins the
    // board, the other goes on falling alone, and keys do nothing meanwhile.
    Board board = BoardFromBottom({"....3....."});
    // Blob 1 sits over the 3 at (4,17) and cannot fall; blob 2 at (5,16) has an empty cell below.
    Pair pair = At(4, 16, 5, 16);
    EXPECT_FALSE(StoreResting(board, pair));
    EXPECT_EQ(board.Get(4, 16), 1);
    // Blob 1 now rests, so BothCanFall is false and every key is refused.
    EXPECT_FALSE(ApplyKey(board, pair, CodeRight));
    EXPECT_FALSE(ApplyKey(board, pair, CodeSpace));
    // Only blob 2 moves, since the cell below blob 1 is taken.
    FallStep(board, pair);
    EXPECT_TRUE(Same(pair, At(4, 16, 5, 17)));
    // Blob 1 is written again with the same colour. Blob 2 now rests in the bottom row, so both
    // rest.
    EXPECT_TRUE(StoreResting(board, pair));
    EXPECT_EQ(BottomRows(board, 2), (Rows{"....1.....", "....32...."}));
}

TEST(Blubo5Fall, AnUprightPairRestsAsAWholeOnTheFloor) {
    // Both orders are tried. With blob 1 on top, StoreResting writes it only in its recheck, after
    // blob 2 has been written.
    for (Pair pair : {At(3, 16, 3, 15), At(3, 15, 3, 16)}) {
        Board board;
        FallStep(board, pair);
        // Each blob falls one row against the board alone, so the rows end as 16 and 17 in either
        // order, summing to 33.
        EXPECT_EQ(pair.y1 + pair.y2, 33);
        EXPECT_TRUE(StoreResting(board, pair));
        EXPECT_EQ(CountBlobs(board), 2);
        // Colours 1 and 2 fill (3,16) and (3,17) in one order or the other, so the sum is 3 either
        // way.
        EXPECT_EQ(board.Get(3, 17) + board.Get(3, 16), 3);
    }
}
