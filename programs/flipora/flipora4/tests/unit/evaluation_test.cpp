#include <gtest/gtest.h>

#include "bitboard.h"
#include "board_text.h"
#include "evaluation.h"
#include "moves.h"

namespace flipora4 {
namespace {

TEST(Flipora4Evaluation, RunBonuses) {
    const int expected[8] = {0, 650, 470, 490, 490, 470, 650, 0};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(RunBonus(k), expected[k]) << k;
}

// White holds the whole top edge and (1,2): the run from (1,1) to the right
// earns 3220, the one down from (1,1) 650, the one from (8,1) to the left
// 3220 again; down from (8,1) nothing, (8,2) being empty.
TEST(Flipora4Evaluation, EdgeRuns) {
    struct Case {
        const char* what;
        const char* rows[8];
        int score;
    };
    const Case cases[] = {
        {"the top edge and (1,2)",
         {"OOOOOOOO", "O.......", "........", "...OX...", "...XO...", "........", "........", "........"},
         3220 + 650 + 3220},
        {"a corner and the square below",
         {"O.......", "O.......", "........", "...OX...", "...XO...", "........", "........", "........"}, 650},
        {"a corner with the other colour beside it",
         {"OX......", "X.......", "........", "...OX...", "...XO...", "........", "........", "........"}, 0},
        {"black's runs count against white",
         {"........", "........", "........", "...OX...", "...XO...", "........", ".......X", "....XXXX"},
         -(650 + 470 + 490) - 650},
        {"a corner alone",
         {"........", "........", "........", "...OX...", "...XO...", "........", "........", "O......."}, 0},
    };
    for (const Case& c : cases) {
        const GameState s = StateFromText(c.rows);
        EXPECT_EQ(EdgeScore(s), c.score) << c.what;
        const BitState b = ToBits(s);
        EXPECT_EQ(EdgeScoreBits(b.white, b.black), c.score) << c.what;
    }
}

TEST(Flipora4Evaluation, PhaseWeightsAtTheirEdges) {
    struct Case {
        int t, mobility, discs, position;
    };
    for (const Case& c : {Case{4, 4, 1, 1}, Case{12, 4, 1, 1}, Case{13, 3, 2, 4}, Case{50, 3, 2, 4},
                          Case{51, 2, 4, 4}, Case{64, 2, 4, 4}}) {
        const PhaseWeights w = PhaseWeightsFor(c.t);
        EXPECT_EQ(w.mobility, c.mobility) << c.t;
        EXPECT_EQ(w.discs, c.discs) << c.t;
        EXPECT_EQ(w.position, c.position) << c.t;
    }
}

// Worked by hand. Twelve discs, then thirteen: the same position terms and
// mobility are weighted 4, 1, 1 and then 3, 2, 4. Mobility is white's
// squares minus black's whoever is to move.
TEST(Flipora4Evaluation, HandWorkedValues) {
    // White: (1,1) 500, (2,1) -150, (4,4) 16, (5,5) 16, run (1,1) right 650.
    // Black: (4,5) 16, (5,4) 16, (3,3) 1, (6,6) 1, (3,6) 1, (6,3) 1, (4,3) 2, (6,7) 0.
    const char* const twelve[8] = {"OO......", "........", "..XX.X..", "...OX...",
                                   "...XO...", "..X..X..", ".....X..", "........"};
    const GameState s12 = StateFromText(twelve);
    ASSERT_EQ(s12.counts[2], 12);
    const int position = (500 - 150 + 16 + 16 + 650) - (16 + 16 + 1 + 1 + 1 + 1 + 2);
    const int mobility = GenerateMovesFor(s12, WhiteDisc).count - GenerateMovesFor(s12, BlackDisc).count;
    const int discs = 4 - 8;
    EXPECT_EQ(Evaluate(s12), 4 * mobility + 1 * discs + 1 * position);
    EXPECT_EQ(EvaluateBits(ToBits(s12)), Evaluate(s12));

    // One more white disc on (8,8): position 500 more, one disc more.
    GameState s13 = s12;
    s13.Set(8, 8, WhiteDisc);
    s13.counts[0] += 1;
    s13.counts[2] += 1;
    const int mobility13 = GenerateMovesFor(s13, WhiteDisc).count - GenerateMovesFor(s13, BlackDisc).count;
    EXPECT_EQ(Evaluate(s13), 3 * mobility13 + 2 * (discs + 1) + 4 * (position + 500));
    EXPECT_EQ(EvaluateBits(ToBits(s13)), Evaluate(s13));
}

}  // namespace
}  // namespace flipora4
