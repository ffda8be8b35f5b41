#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board_text.h"
#include "golden_positions.h"
#include "moves.h"
#include "plain_search.h"
#include "search.h"

namespace flipora3 {
namespace {

struct Golden {
    const GoldenPosition* position;
    bool fromSearch;
    int x, y, value;
    long long nodes;  // pinned: the search must visit exactly this tree
    const char* result[8];
    bool checkAgainstArrays;  // the array search takes seconds on the biggest tree
};

const Golden kGolden[] = {
    {&kOpening, true, 2, 5, 67, 174633,
     {"........", "........", "........", "...OX...", "...XO...", "..XO....", "........", "........"}, true},
    {&kMidgameCorner, true, 0, 0, 255, 207331,
     {"XXXXXXXX", ".XOOOXXX", ".OXOXXOX", "..XXXXXX", "XOXXXXXX", "OX.O.O.X", "X..O..OX", "...O...."}, true},
    {&kMidgameBehind, true, 0, 4, -623, 392114,
     {"OXXXXXX.", "XXXXXOXX", "OOXXXX..", ".X.XXO.O", "XXXXXOO.", ".XXO.O..", ".XO.OOO.", "OOO..O.."}, true},
    {&kLate, true, 0, 4, -589, 389423,
     {"OXXXXXX.", "XXXXXOXX", "OOXXXX..", ".X.XXO.O", "XXXXXOO.", ".XXO.O..", ".XO.OOO.", "OOO..O.."}, true},
    // Nothing recorded: black plays its first legal square, (0,4).
    {&kRecordsNothing, false, 0, 4, -SearchBound, 423,
     {".XXXXXXO", "XXXXOXOO", "XXXXOOXO", "XXXOOXOO", "X.XOOOOO", "..XXXOXO", ".OX.XXOO", "O....XXO"}, true},
    {&kEarlyWide, true, 5, 4, 110, 5828442,
     {"........", "........", "...XXXXX", "...OXX..", "..OOOX..", "........", "........", "........"}, false},
};

// Square, value, node count and position after the move, equal between the
// game's search and the plain array search, which leaves its result empty
// when the root records nothing.
TEST(Flipora3Search, GoldenPositions) {
    for (const Golden& g : kGolden) {
        SCOPED_TRACE(g.position->name);
        const Board board = BoardFromText(g.position->rows);
        const ComputerChoice choice = ChooseComputerMove(board, g.position->n);
        EXPECT_EQ(choice.fromSearch, g.fromSearch);
        EXPECT_EQ(choice.x, g.x);
        EXPECT_EQ(choice.y, g.y);
        EXPECT_EQ(choice.value, g.value);
        EXPECT_EQ(choice.nodes, g.nodes);
        EXPECT_EQ(BoardToText(choice.result), BoardToText(BoardFromText(g.result)));
        if (!g.checkAgainstArrays) continue;
        const PlainResult plain = PlainSearch(board, g.position->n, SearchDepth);
        EXPECT_EQ(plain.value, g.value);
        EXPECT_EQ(plain.nodes, g.nodes);
        EXPECT_EQ(BoardToText(plain.result), BoardToText(g.fromSearch ? BoardFromText(g.result) : Board{}));
    }
}

// A board with the symmetries of the start: black's four squares (2,4),
// (3,5), (4,2) and (5,3) are mirror images of one another and score alike at
// every depth, so the first in the scan, (2,4) in column 2, is played.
TEST(Flipora3Search, EqualValuesKeepTheFirstSquareInColumnOrder) {
    const char* const rows[8] = {"........", "........", "........", "...XO...",
                                 "...OX...", "........", "........", "........"};
    const Board board = BoardFromText(rows);
    for (int depth : {1, 2, 3, 9}) {
        const ComputerChoice choice = ChooseComputerMove(board, 1, depth);
        EXPECT_TRUE(choice.fromSearch) << depth;
        EXPECT_EQ(choice.x, 2) << depth;
        EXPECT_EQ(choice.y, 4) << depth;
        const PlainResult plain = PlainSearch(board, 1, depth);
        EXPECT_EQ(choice.value, plain.value) << depth;
        EXPECT_EQ(BoardToText(choice.result), BoardToText(plain.result)) << depth;
    }
}

// Both searches at every computer move of two seeded games (the person
// plays random squares), at depths 1 to 6.
TEST(Flipora3Search, AgreesWithTheArraySearchThroughWholeGames) {
    for (unsigned seed : {5u, 17u}) {
        for (int depth = 1; depth <= 6; ++depth) {
            std::mt19937 random(seed);
            Board board = StartingBoard();
            int n = 0;
            int colour = WhiteDisc;
            int computerMoves = 0;
            while (HasMove(board, WhiteDisc) || HasMove(board, BlackDisc)) {
                ++n;
                if (!HasMove(board, colour)) colour = Opponent(colour);
                if (colour == BlackDisc) {
                    const ComputerChoice choice = ChooseComputerMove(board, n, depth);
                    const PlainResult plain = PlainSearch(board, n, depth);
                    ASSERT_EQ(choice.value, plain.value) << "seed " << seed << " depth " << depth << " n " << n;
                    ASSERT_EQ(choice.nodes, plain.nodes) << "seed " << seed << " depth " << depth << " n " << n;
                    if (choice.fromSearch) {
                        ASSERT_EQ(BoardToText(choice.result), BoardToText(plain.result)) << "n " << n;
                    }
                    board = choice.result;
                    ++computerMoves;
                } else {
                    std::vector<int> moves;
                    for (int i = 0; i < 64; ++i)
                        if (IsLegal(board, i / 8, i % 8, WhiteDisc)) moves.push_back(i);
                    const int m = moves[random() % moves.size()];
                    PlayMove(board, m / 8, m % 8, WhiteDisc);
                }
                colour = Opponent(colour);
            }
            EXPECT_GT(computerMoves, 10) << "seed " << seed << " depth " << depth;
        }
    }
}

}  // namespace
}  // namespace flipora3
