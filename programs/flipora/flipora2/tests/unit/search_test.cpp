#include <gtest/gtest.h>

#include <vector>

#include "board_text.h"
#include "evaluation.h"
#include "midgame_positions.h"
#include "moves.h"
#include "search.h"

namespace flipora2 {
namespace {

// A plain minimax with the same scan order, the same leaves and the same
// treatment of a side without a square (the worst value for that side), so
// any pruning fault in the alpha-beta search shows as a different value or
// square.
int Minimax(const GameObject& position, int colour, int moveNumber, int depth, int maxDepth, int& row, int& col) {
    if (depth == 0) {
        GameObject leaf = position;
        return Evaluate(leaf, moveNumber + maxDepth, colour);
    }
    const bool maximising = (maxDepth - depth) % 2 == 0;
    const int mover = maximising ? colour : Opponent(colour);
    int best = maximising ? -SearchBound : SearchBound;
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 8; ++r) {
            GameObject child = position;
            if (!PlayOnCopy(position, child, r, c, mover)) continue;
            child.SetCell(r, c, mover);
            int unusedRow, unusedCol;
            const int v = Minimax(child, colour, moveNumber, depth - 1, maxDepth, unusedRow, unusedCol);
            if (maximising ? v > best : v < best) {
                best = v;
                if (depth == maxDepth) {
                    row = r;
                    col = c;
                }
            }
        }
    }
    return best;
}

class CountingIndicator : public TurnIndicator {
public:
    void ShowTurn(int colour) override { shown.push_back(colour); }
    std::vector<int> shown;
};

const char* const kStart[8] = {"........", "........", "........", "...XO...",
                               "...OX...", "........", "........", "........"};

// Six empty squares left; at move 59 the computer searches to the end.
const char* const kLate[8] = {"XXXXXXOO", "XOOOXXO.", "XOXOOXOO", "XOOXOXXO",
                              "XXOXXOXO", "XXXOXOO.", "XOOOOXO.", ".OOOOOO."};

struct Expectation {
    const char* name;
    int level;
    long long nodes;  // pinned: a faster search must visit the same tree
};

// The node counts were measured once; they pin the search's exact tree so a
// later speed-up can show it changed nothing.
const Expectation kExpectations[] = {
    {"opening", 2, 43},      {"opening", 4, 974},      {"opening", 5, 5064},
    {"midgame", 2, 106},     {"midgame", 4, 3540},     {"midgame", 5, 28191},
    {"corner taken", 2, 30}, {"corner taken", 4, 469}, {"corner taken", 5, 1811},
};

const FixedPosition& PositionNamed(const char* name) {
    for (const FixedPosition& p : kFixedPositions)
        if (std::string(p.name) == name) return p;
    throw std::runtime_error(name);
}

TEST(Flipora2Search, AgreesWithPlainMinimaxAndVisitsAFixedTree) {
    for (const Expectation& e : kExpectations) {
        const FixedPosition& p = PositionNamed(e.name);
        const GameObject game = BoardFromText(p.rows);
        int refRow = 0, refCol = 0;
        const int refValue = Minimax(game, p.colour, p.moveNumber, e.level, e.level, refRow, refCol);

        ComputerChoice choice;
        ASSERT_TRUE(ChooseComputerSquare(game, p.colour, p.moveNumber, e.level, nullptr, choice));
        SCOPED_TRACE(std::string(e.name) + " level " + std::to_string(e.level));
        EXPECT_EQ(choice.value, refValue);
        EXPECT_TRUE(choice.fromSearch);
        EXPECT_EQ(choice.row, refRow);
        EXPECT_EQ(choice.col, refCol);
        EXPECT_TRUE(IsLegalMove(game, choice.row, choice.col, p.colour));
        EXPECT_EQ(choice.nodes, e.nodes);
    }
}

TEST(Flipora2Search, SearchesToTheEndNearTheLastMove) {
    const GameObject game = BoardFromText(kLate);
    struct Case {
        int moveNumber, level, depth;
    };
    for (const Case& c : {Case{58, 5, 5}, Case{59, 5, 6}, Case{60, 5, 5}, Case{62, 2, 3}, Case{30, 5, 5}}) {
        EXPECT_EQ(SearchDepth(c.moveNumber, c.level), c.depth) << c.moveNumber;
    }
    for (int colour : {BlackDisc, WhiteDisc}) {
        int refRow = 0, refCol = 0;
        const int refValue = Minimax(game, colour, 59, 6, 6, refRow, refCol);
        ComputerChoice choice;
        ASSERT_TRUE(ChooseComputerSquare(game, colour, 59, 5, nullptr, choice));
        EXPECT_EQ(choice.value, refValue) << colour;
        if (choice.fromSearch) {
            EXPECT_EQ(choice.row, refRow);
            EXPECT_EQ(choice.col, refCol);
        }
        EXPECT_TRUE(IsLegalMove(game, choice.row, choice.col, colour));
    }
}

// The start position is symmetric, so black's four squares are worth the
// same: the first in the scan order, (5,3) in column 3, beats (3,5) in column 5.
TEST(Flipora2Search, EqualSquaresGoToTheFirstInScanOrder) {
    const GameObject game = BoardFromText(kStart);
    for (int level : {2, 4, 5}) {
        ComputerChoice choice;
        ASSERT_TRUE(ChooseComputerSquare(game, BlackDisc, 5, level, nullptr, choice));
        EXPECT_EQ(choice.row, 5) << level;
        EXPECT_EQ(choice.col, 3) << level;
    }
}

TEST(Flipora2Search, ShowsTheComputersTurnAtEveryNode) {
    const FixedPosition& p = PositionNamed("midgame");
    const GameObject game = BoardFromText(p.rows);
    CountingIndicator indicator;
    ComputerChoice choice;
    ASSERT_TRUE(ChooseComputerSquare(game, p.colour, p.moveNumber, 4, &indicator, choice));
    EXPECT_EQ(static_cast<long long>(indicator.shown.size()), choice.nodes);
    for (int colour : indicator.shown) ASSERT_EQ(colour, p.colour);
}

TEST(Flipora2Search, LeavesTheRealGameAlone) {
    const FixedPosition& p = PositionNamed("corner taken");
    const GameObject game = BoardFromText(p.rows);
    const GameObject before = game;
    ComputerChoice choice;
    ASSERT_TRUE(ChooseComputerSquare(game, p.colour, 52, 5, nullptr, choice));
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(game.board[i], before.board[i]);
        EXPECT_EQ(game.weights[i], InitialWeight(1 + i / 8, 1 + i % 8));
    }
}

// Whatever black plays here, white has a reply after which black has no
// square, so every line hands back the lower bound and the root stores
// nothing. The square left over from the start, (1,1), is no move at all:
// the computer must play its first legal square, (4,3), instead.
TEST(Flipora2Search, ARootThatStoresNothingPlaysTheFirstLegalSquare) {
    const char* const rows[8] = {"....XOOO", "....X.O.", "..XXXXX.", "...XX.X.",
                                 "...OXX..", "....X...", "........", "........"};
    const GameObject game = BoardFromText(rows);
    ComputerChoice choice;
    ASSERT_TRUE(ChooseComputerSquare(game, BlackDisc, 20, 4, nullptr, choice));
    EXPECT_EQ(choice.value, -SearchBound);
    EXPECT_FALSE(choice.fromSearch);
    EXPECT_EQ(choice.row, 4);
    EXPECT_EQ(choice.col, 3);
    EXPECT_TRUE(IsLegalMove(game, choice.row, choice.col, BlackDisc));
}

TEST(Flipora2Search, NoSquareWhenTheComputerMustPass) {
    const char* const rows[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                 "XXXXXXXX", "XXXXXXXX", "XXXXXXOO", "XXXXXX.."};
    ComputerChoice choice;
    EXPECT_FALSE(ChooseComputerSquare(BoardFromText(rows), WhiteDisc, 40, 5, nullptr, choice));
}

}  // namespace
}  // namespace flipora2
