/*
 * Tests the evaluation the search uses: the starting weight table, the corner rule that rewrites
 * weights around each corner for a given colour, and Evaluate. Evaluate sums weights up to move 54
 * and counts discs from move 55 on. Boards come from BoardFromText, where X is black, O is white
 * and a dot is empty.
 */
#include <gtest/gtest.h>

#include "board_text.h"
#include "evaluation.h"
#include "moves.h"

namespace flipora2 {
namespace {

const char* const kEmpty[8] = {"........", "........", "........", "........",
                               "........", "........", "........", "........"};

TEST(Flipora2Evaluation, StartingWeightsAreSymmetricAndMatchTheTable) {
    GameObject g;
    InitGame(g);
    // The spot checks pin one square of each kind near a corner and in the centre. The symmetry
    // loop below extends them to the whole board.
    EXPECT_EQ(g.GetWeight(1, 1), 500);
    EXPECT_EQ(g.GetWeight(2, 2), -250);
    EXPECT_EQ(g.GetWeight(1, 2), -150);
    EXPECT_EQ(g.GetWeight(4, 4), 16);
    EXPECT_EQ(g.GetWeight(3, 3), 1);
    EXPECT_EQ(g.GetWeight(1, 3), 30);
    int sum = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            // Each square is compared with its transpose and both mirror images, so the table has
            // the board's eight-fold symmetry.
            EXPECT_EQ(g.GetWeight(row, col), g.GetWeight(col, row));
            EXPECT_EQ(g.GetWeight(row, col), g.GetWeight(9 - row, col));
            EXPECT_EQ(g.GetWeight(row, col), g.GetWeight(row, 9 - col));
            EXPECT_EQ(g.GetCell(row, col), Empty);
            // Absolute values are summed, so negative squares count toward the bound like positive
            // ones.
            sum += g.GetWeight(row, col) < 0 ? -g.GetWeight(row, col) : g.GetWeight(row, col);
        }
    }
    // Leaf values must stay far inside the search's bounds.
    EXPECT_LT(sum, 7000);
}

// The corner rule from the computer's (black's) side. Each case gives the
// board and the expected weights of the squares next to each corner.
TEST(Flipora2Evaluation, CornerRule) {
    // Each case gives a board as eight text rows and one square whose weight is checked after the
    // rule is applied for black.
    struct Case {
        const char* what;
        const char* rows[8];
        int row, col, weight;
    };
    // Together the cases give the rule. A corner held by the colour makes both edge neighbours
    // 300, and its diagonal becomes 300 only when both edges are the colour's. A corner not held
    // keeps the edges at -150 and lowers the diagonal from -250 to -300.
    const Case cases[] = {
        {"held corner, one edge held: both edges good, diagonal untouched",
         {"XX......", "........", "........", "........", "........", "........", "........", "........"}, 1, 2, 300},
        {"held corner, one edge held: the other edge too",
         {"XX......", "........", "........", "........", "........", "........", "........", "........"}, 2, 1, 300},
        {"held corner, one edge held: diagonal keeps its table value",
         {"XX......", "........", "........", "........", "........", "........", "........", "........"}, 2, 2, -250},
        {"held corner and both edges: diagonal good",
         {"XX......", "X.......", "........", "........", "........", "........", "........", "........"}, 2, 2, 300},
        {"held corner with white edges: edges still good",
         {".......X", "......OO", "......O.", "........", "........", "........", "........", "........"}, 1, 7, 300},
        {"held corner with white edges: diagonal untouched",
         {".......X", "......O.", "........", "........", "........", "........", "........", "........"}, 2, 7, -250},
        {"corner not held: edges bad whoever holds them",
         {"........", "........", "........", "........", "........", "........", ".......X", "......XO"}, 7, 8, -150},
        {"corner not held: the other edge",
         {"........", "........", "........", "........", "........", "........", ".......X", "......XO"}, 8, 7, -150},
        {"corner not held: diagonal worse",
         {"........", "........", "........", "........", "........", "........", "......XX", "......XO"}, 7, 7, -300},
        {"empty corner (8,1): edges bad",
         {"........", "........", "........", "........", "........", "........", "........", "........"}, 7, 1, -150},
        {"empty corner (8,1): diagonal worse",
         {"........", "........", "........", "........", "........", "........", "........", "........"}, 7, 2, -300},
        {"away from the corners nothing changes",
         {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"}, 4, 4, 16},
    };
    // Each case builds its own GameObject, so weights rewritten for one case never reach the next.
    for (const Case& c : cases) {
        GameObject g = BoardFromText(c.rows);
        UpdateCornerWeights(g, BlackDisc);
        EXPECT_EQ(g.GetWeight(c.row, c.col), c.weight) << c.what;
    }
}

TEST(Flipora2Evaluation, CornerRuleSeesTheColourItIsGiven) {
    // White holds (1,1): from white's side its neighbours are good, from
    // black's side they are bad.
    const char* const rows[8] = {"OO......", "O.......", "........", "........",
                                 "........", "........", "........", "........"};
    GameObject forWhite = BoardFromText(rows);
    UpdateCornerWeights(forWhite, WhiteDisc);
    EXPECT_EQ(forWhite.GetWeight(1, 2), 300);
    EXPECT_EQ(forWhite.GetWeight(2, 2), 300);
    // A second board is built because UpdateCornerWeights rewrites the weights of the board it is
    // given.
    GameObject forBlack = BoardFromText(rows);
    UpdateCornerWeights(forBlack, BlackDisc);
    EXPECT_EQ(forBlack.GetWeight(1, 2), -150);
    EXPECT_EQ(forBlack.GetWeight(2, 2), -300);
}

// Black holds three discs, among them corner (1,1) and one of its edges;
// white holds eight, among them the other edge of that corner.
TEST(Flipora2Evaluation, PositionUpToMove54ThenDiscDifference) {
    const char* const rows[8] = {"XX......", "O.......", "..OOO...", "...X....",
                                 "....O...", "..OOO...", "........", "........"};
    // n is the move number passed to Evaluate, and colour is the side whose view is scored.
    struct Case {
        int n, colour, expected;
    };
    // From black's side: black 500 + 300 + 16 = 816; white on (2,1) 300 after
    // the rule, (3,3) 1, (3,4) 2, (3,5) 2, (5,5) 16, (6,3) 1, (6,4) 2, (6,5) 2 = 326.
    // From white's side: (1,1) is not white's, so (1,2) and (2,1) are -150,
    // (2,2) -300: black 500 - 150 + 16 = 366; white -150 + 26 = -124.
    const Case cases[] = {
        {54, BlackDisc, 816 - 326},
        {54, WhiteDisc, -124 - 366},
        {55, BlackDisc, 3 - 8},
        {55, WhiteDisc, 8 - 3},
        {60, BlackDisc, 3 - 8},
    };
    // Move 54 uses weights: 816 - 326 = 490 for black, and -124 - 366 = -490 for white. Moves 55
    // and 60 use the disc difference, 3 - 8 = -5 for black and 5 for white.
    for (const Case& c : cases) {
        GameObject g = BoardFromText(rows);
        EXPECT_EQ(Evaluate(g, c.n, c.colour), c.expected) << "n=" << c.n << " colour=" << c.colour;
    }
}

TEST(Flipora2Evaluation, EmptyBoardScoresNothing) {
    // With no discs at all, both the weight sum and the disc difference are zero. Move 10
    // exercises the weighted branch.
    GameObject g = BoardFromText(kEmpty);
    EXPECT_EQ(PositionalScore(g, BlackDisc), 0);
    EXPECT_EQ(Evaluate(g, 10, BlackDisc), 0);
}

}  // namespace
}  // namespace flipora2
