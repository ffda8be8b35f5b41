#include <gtest/gtest.h>

#include <vector>

#include "board_rules.h"
#include "board_text.h"
#include "evaluation.h"

namespace flipora5 {
namespace {

TEST(Flipora5Weights, StartingTables) {
    GameObject game;
    InitGameObject(game);
    const int expected[8][8] = {
        {100, -50, 10, 10, 10, 10, -50, 100}, {-50, -50, 1, 1, 1, 1, -50, -50}, {10, 1, 1, 1, 1, 1, 1, 10},
        {10, 1, 1, 1, 1, 1, 1, 10},           {10, 1, 1, 1, 1, 1, 1, 10},       {10, 1, 1, 1, 1, 1, 1, 10},
        {-50, -50, 1, 1, 1, 1, -50, -50},     {100, -50, 10, 10, 10, 10, -50, 100},
    };
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            EXPECT_EQ(game.Table(WhiteDisc)[Index(row, col)], expected[row][col]) << row << "," << col;
            EXPECT_EQ(game.Table(BlackDisc)[Index(row, col)], expected[row][col]) << row << "," << col;
            EXPECT_EQ(game.Board()[Index(row, col)], Empty);
        }
}

struct Sq {
    int row, col;
};

struct CornerCase {
    Sq corner;
    Sq touching[3];
    Sq alsoHeld[2];
    Sq runs[2][4];
};

// The corner rule as a table: each corner, its three touching squares, and
// for each of its two edge neighbours the run that neighbour unlocks.
const CornerCase kCorners[4] = {
    {{0, 0}, {{0, 1}, {1, 0}, {1, 1}}, {{1, 0}, {0, 1}},
     {{{2, 0}, {3, 0}, {4, 0}, {5, 0}}, {{0, 2}, {0, 3}, {0, 4}, {0, 5}}}},
    {{7, 0}, {{7, 1}, {6, 0}, {6, 1}}, {{6, 0}, {7, 1}},
     {{{5, 0}, {4, 0}, {3, 0}, {2, 0}}, {{7, 2}, {7, 3}, {7, 4}, {7, 5}}}},
    {{0, 7}, {{0, 6}, {1, 7}, {1, 6}}, {{1, 7}, {0, 6}},
     {{{2, 7}, {3, 7}, {4, 7}, {5, 7}}, {{0, 5}, {0, 4}, {0, 3}, {0, 2}}}},
    {{7, 7}, {{7, 6}, {6, 7}, {6, 6}}, {{6, 7}, {7, 6}},
     {{{5, 7}, {4, 7}, {3, 7}, {2, 7}}, {{7, 5}, {7, 4}, {7, 3}, {7, 2}}}},
};

// Every corner, both colours, with neither, one or both edge neighbours also
// held: touching squares become 250, an unlocked run 100, the rest of the
// table and the other colour's table stay as they were.
TEST(Flipora5Weights, CornerRuleForEveryCornerAndColour) {
    for (int k = 0; k < 4; ++k) {
        const CornerCase& corner = kCorners[k];
        for (int colour : {WhiteDisc, BlackDisc}) {
            for (int held = 0; held < 4; ++held) {
                GameObject game;
                InitGameObject(game);
                int board[64] = {};
                board[Index(corner.corner.row, corner.corner.col)] = colour;
                for (int r = 0; r < 2; ++r)
                    if (held & (1 << r)) board[Index(corner.alsoHeld[r].row, corner.alsoHeld[r].col)] = colour;
                // The other colour next to the corner unlocks nothing.
                for (int r = 0; r < 2; ++r)
                    if (!(held & (1 << r)))
                        board[Index(corner.alsoHeld[r].row, corner.alsoHeld[r].col)] = Opponent(colour);
                UpdateCornerWeights(game, board);

                std::vector<int> expected(64);
                for (int i = 0; i < 64; ++i) expected[i] = InitialWeight(i / 8, i % 8);
                for (const Sq& s : corner.touching) expected[Index(s.row, s.col)] = 250;
                for (int r = 0; r < 2; ++r)
                    if (held & (1 << r))
                        for (const Sq& s : corner.runs[r]) expected[Index(s.row, s.col)] = 100;
                SCOPED_TRACE("corner " + std::to_string(k) + " colour " + std::to_string(colour) + " held " +
                             std::to_string(held));
                EXPECT_EQ(std::vector<int>(game.Table(colour), game.Table(colour) + 64), expected);
                for (int i = 0; i < 64; ++i)
                    EXPECT_EQ(game.Table(Opponent(colour))[i], InitialWeight(i / 8, i % 8)) << i;
            }
        }
    }
}

const char* const kCornerBoard[8] = {"O.......", "O.......", "..X.....", "...OX...",
                                     "...XO...", ".....X..", "......X.", ".......X"};

// Worked by hand: white holds (0,0) and (1,0), black (7,7) and (6,6); ten
// discs, so only position counts, twelve times. White: 100 + 250 + 1 + 1 =
// 352; black: 1 + 1 + 1 + 1 + 250 + 100 = 354.
TEST(Flipora5Evaluation, AHandWorkedBoardAndRaisesThatStay) {
    GameObject game;
    InitGameObject(game);
    const TextBoard b = BoardFromText(kCornerBoard);
    EXPECT_EQ(Evaluate(game, b.cells, WhiteDisc), -24);
    EXPECT_EQ(Evaluate(game, b.cells, BlackDisc), 24);
    EXPECT_EQ(game.Table(WhiteDisc)[Index(1, 0)], 250);
    EXPECT_EQ(game.Table(WhiteDisc)[Index(5, 0)], 100);
    EXPECT_EQ(game.Table(WhiteDisc)[Index(0, 2)], 10) << "(0,1) is not white's";
    EXPECT_EQ(game.Table(BlackDisc)[Index(6, 6)], 250);
    EXPECT_EQ(game.Table(BlackDisc)[Index(5, 7)], 10) << "(6,7) is not black's";

    // A later board without any corner keeps the raised weights: white's
    // (1,0) counts 250, not -50.
    const char* const later[8] = {"........", "O.......", "........", "...OX...",
                                  "...XO...", "........", "........", "........"};
    const TextBoard l = BoardFromText(later);
    EXPECT_EQ(PositionalScore(game, l.cells, WhiteDisc), 252);
    EXPECT_EQ(PositionalScore(game, l.cells, BlackDisc), 2);
    EXPECT_EQ(PositionalScore(game, l.cells, Empty), 0);
}

// Six discs: position eight times, mobility twice. Both positions weigh 3;
// white has five squares, black four: 8 * 0 + 2 * (5 - 4) = 2.
TEST(Flipora5Evaluation, MobilityCountsEarlyOn) {
    const char* const rows[8] = {"........", "........", "..OX....", "...OX...",
                                 "...XO...", "........", "........", "........"};
    GameObject game;
    InitGameObject(game);
    const TextBoard b = BoardFromText(rows);
    EXPECT_EQ(Mobility(b.cells, WhiteDisc), 5);
    EXPECT_EQ(Mobility(b.cells, BlackDisc), 4);
    EXPECT_EQ(Evaluate(game, b.cells, WhiteDisc), 2);
    EXPECT_EQ(Evaluate(game, b.cells, BlackDisc), -2);
}

TEST(Flipora5Evaluation, PhaseWeightsAtTheirEdges) {
    struct Case {
        int n, position, mobility, discs;
    };
    const Case cases[] = {{4, 8, 2, 0},   {9, 8, 2, 0},  {10, 12, 0, 0}, {53, 12, 0, 0},
                          {54, 9, 0, 6},  {60, 9, 0, 6}, {61, 2, 0, 6},  {64, 2, 0, 6}};
    for (const Case& c : cases) {
        const PhaseWeights w = PhaseWeightsFor(c.n);
        EXPECT_EQ(w.position, c.position) << c.n;
        EXPECT_EQ(w.mobility, c.mobility) << c.n;
        EXPECT_EQ(w.discs, c.discs) << c.n;
    }
    // On boards of exactly those disc counts, Evaluate uses that row. The
    // boards are filled row by row from the top, two white discs for each
    // black one.
    for (const Case& c : cases) {
        int board[64] = {};
        for (int i = 0; i < c.n; ++i) board[i] = i % 3 == 2 ? BlackDisc : WhiteDisc;
        GameObject game;
        InitGameObject(game);
        GameObject copy = game;
        UpdateCornerWeights(copy, board);
        const int expected =
            c.position * (PositionalScore(copy, board, WhiteDisc) - PositionalScore(copy, board, BlackDisc)) +
            c.mobility * (Mobility(board, WhiteDisc) - Mobility(board, BlackDisc)) +
            c.discs * (CountDiscs(board, WhiteDisc) - CountDiscs(board, BlackDisc));
        EXPECT_EQ(Evaluate(game, board, WhiteDisc), expected) << c.n;
    }
}

}  // namespace
}  // namespace flipora5
