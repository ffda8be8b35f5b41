#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "bitboard.h"
#include "board_text.h"
#include "evaluation.h"
#include "moves.h"

namespace flipora3 {
namespace {

using Squares = std::set<std::pair<int, int>>;

Squares LegalSquares(const Board& board, int colour) {
    Squares squares;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (IsLegal(board, x, y, colour)) squares.insert({x, y});
    return squares;
}

TEST(Flipora3Moves, StartPosition) {
    const Board board = StartingBoard();
    EXPECT_EQ(LegalSquares(board, WhiteDisc), (Squares{{2, 4}, {3, 5}, {4, 2}, {5, 3}}));
    EXPECT_EQ(LegalSquares(board, BlackDisc), (Squares{{2, 3}, {3, 2}, {4, 5}, {5, 4}}));
    int x = -1, y = -1;
    ASSERT_TRUE(FirstLegalSquare(board, WhiteDisc, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(2, 4));
}

// White on (3,3) closes a run in every direction; to the right the line goes
// on past the first closing disc, where the turning stops.
TEST(Flipora3Moves, FlipsEveryDirectionUpToTheFirstClosingDisc) {
    const char* const rows[8] = {"......O.", ".O.O.X..", "..XXX...", "OXX.XOXO",
                                 "..XXX...", ".X.O.O..", "O.......", "........"};
    Board board = BoardFromText(rows);
    ASSERT_TRUE(IsLegal(board, 3, 3, WhiteDisc));
    PlayMove(board, 3, 3, WhiteDisc);
    const char* const after[8] = {"......O.", ".O.O.O..", "..OOO...", "OOOOOOXO",
                                  "..OOO...", ".O.O.O..", "O.......", "........"};
    EXPECT_EQ(BoardToText(board), BoardToText(BoardFromText(after)));
}

// On each board white has no square: its candidate runs reach the edge, or
// would only be closed by reading on from one column into the next.
TEST(Flipora3Moves, RunsThatAreNotClosedTurnNothing) {
    struct Case {
        const char* what;
        const char* rows[8];
    };
    const Case cases[] = {
        // Black down column 2 to the bottom edge, white at the top of column
        // 3: square (2,4) is followed in the array by (2,5) .. (2,7), (3,0).
        {"column run to the bottom edge",
         {"...O....", "........", "........", "........", "........", "..X.....", "..X.....", "..X....."}},
        {"column run to the top edge",
         {"..X.....", "..X.....", "........", "........", "........", "........", "........", ".O......"}},
        {"row run to the right edge",
         {"O.......", "........", "........", "....XXXX", "........", "........", "........", "........"}},
        {"run ends on an empty square",
         {"........", "........", "........", "..XX.O..", "........", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        const Board board = BoardFromText(c.rows);
        EXPECT_EQ(Mobility(board, WhiteDisc), 0) << c.what;
        EXPECT_EQ(LegalMoves(ToBits(board).white, ToBits(board).black), 0u) << c.what;
    }
}

TEST(Flipora3Moves, OccupiedAndOffBoardSquaresAreNeverLegal) {
    const char* const rows[8] = {"........", "........", "........", ".OXXXO..",
                                 "........", "........", "........", "........"};
    const Board board = BoardFromText(rows);
    EXPECT_FALSE(IsLegal(board, 3, 3, WhiteDisc));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{8, 0}, {0, 8}, {-1, 3}, {3, -1}, {8, 8}})
        EXPECT_FALSE(IsLegal(board, x, y, WhiteDisc)) << x << "," << y;
}

// The search's bit sets against the board's rules, on every position of two
// seeded games of random moves.
TEST(Flipora3Moves, BitSetsAgreeWithTheBoard) {
    std::mt19937 random(2024);
    int positions = 0;
    for (int game = 0; game < 2; ++game) {
        Board board = StartingBoard();
        int colour = WhiteDisc;
        while (HasMove(board, WhiteDisc) || HasMove(board, BlackDisc)) {
            if (!HasMove(board, colour)) colour = Opponent(colour);
            const BitPosition bits = ToBits(board);
            ASSERT_EQ(BoardToText(ToBoard(bits)), BoardToText(board));
            for (int c : {WhiteDisc, BlackDisc}) {
                Bits expected = 0;
                for (int i = 0; i < 64; ++i)
                    if (IsLegal(board, i / 8, i % 8, c)) expected |= Bits(1) << i;
                ASSERT_EQ(LegalMoves(bits.Of(c), bits.Of(Opponent(c))), expected) << BoardToText(board);
                for (int n : {10, 59, 60})
                    ASSERT_EQ(EvaluateBits(bits, n, c), Evaluate(board, n, c)) << BoardToText(board);
                for (Bits m = expected; m; m &= m - 1) {
                    const int square = LowestSquare(m);
                    Board played = board;
                    PlayMove(played, square / 8, square % 8, c);
                    ASSERT_EQ(BoardToText(ToBoard(PlayBits(bits, square, c))), BoardToText(played));
                }
            }
            std::vector<int> moves;
            for (int i = 0; i < 64; ++i)
                if (IsLegal(board, i / 8, i % 8, colour)) moves.push_back(i);
            const int m = moves[random() % moves.size()];
            PlayMove(board, m / 8, m % 8, colour);
            colour = Opponent(colour);
            ++positions;
        }
    }
    EXPECT_GT(positions, 100);
}

// For black, the computer: weights 16 + 16 and four squares, plus the two
// discs from turn 60 on.
TEST(Flipora3Evaluation, TheDiscCountJoinsAtTurnSixty) {
    const Board board = StartingBoard();
    EXPECT_EQ(Evaluate(board, 0, BlackDisc), 36);
    EXPECT_EQ(Evaluate(board, 59, BlackDisc), 36);
    EXPECT_EQ(Evaluate(board, 60, BlackDisc), 38);
    EXPECT_EQ(Evaluate(board, 70, BlackDisc), 38);
    // A corner and the square beside it: 500 - 150 + 16 + 16 + mobility.
    const char* const rows[8] = {"XX......", "........", "........", "...OX...",
                                 "...XO...", "........", "........", "........"};
    const Board corner = BoardFromText(rows);
    const int mobility = Mobility(corner, BlackDisc);
    EXPECT_EQ(mobility, 4);
    EXPECT_EQ(Evaluate(corner, 59, BlackDisc), 500 - 150 + 32 + 4);
    EXPECT_EQ(Evaluate(corner, 60, BlackDisc), 500 - 150 + 32 + 4 + 4);
    EXPECT_EQ(Evaluate(corner, 59, WhiteDisc), 32 + Mobility(corner, WhiteDisc));
}

}  // namespace
}  // namespace flipora3
