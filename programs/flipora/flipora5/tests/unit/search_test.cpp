#include <gtest/gtest.h>

#include <vector>

#include "board_rules.h"
#include "board_text.h"
#include "evaluation.h"
#include "search.h"

namespace flipora5 {
namespace {

GameObject GameWith(const char* const rows[8]) {
    GameObject game;
    InitGameObject(game);
    const TextBoard b = BoardFromText(rows);
    for (int i = 0; i < 64; ++i) game.Board()[i] = b.cells[i];
    return game;
}

struct Scored {
    int row, col, value;
};

// Every white square of the game's board with its value, each scored on its
// own copy of the game's tables in the state they have now.
std::vector<Scored> ScoreEachSquare(const GameObject& game) {
    std::vector<Scored> scored;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            if (!IsLegal(game.Board(), row, col, WhiteDisc)) continue;
            GameObject copy = game;
            int child[64];
            PlayOnCopy(game.Board(), child, row, col, WhiteDisc);
            scored.push_back({row, col, Evaluate(copy, child, WhiteDisc)});
        }
    return scored;
}

// With white to move at the start the four squares are worth the same: the
// first in row order, (2,4), is played.
TEST(Flipora5Search, EqualValuesGoToTheFirstSquareRowByRow) {
    const char* const start[8] = {"........", "........", "........", "...OX...",
                                  "...XO...", "........", "........", "........"};
    GameObject game = GameWith(start);
    const std::vector<Scored> scored = ScoreEachSquare(game);
    ASSERT_EQ(scored.size(), 4u);
    for (const Scored& s : scored) EXPECT_EQ(s.value, scored[0].value);
    const ComputerChoice choice = ChooseComputerSquare(game);
    EXPECT_TRUE(choice.found && choice.fromSearch);
    EXPECT_EQ(choice.row, 2);
    EXPECT_EQ(choice.col, 4);
    EXPECT_EQ(choice.value, scored[0].value);
    EXPECT_EQ(choice.evaluations, 4);
}

TEST(Flipora5Search, PlaysTheBestSquareOfAnOrdinaryBoard) {
    const char* const rows[8] = {"........", "........", "..XXX...", "..XXO...",
                                 "..XOOO..", "...X....", "........", "........"};
    GameObject game = GameWith(rows);
    const std::vector<Scored> scored = ScoreEachSquare(game);
    Scored best = scored[0];
    for (const Scored& s : scored)
        if (s.value > best.value) best = s;
    const ComputerChoice choice = ChooseComputerSquare(game);
    EXPECT_EQ(choice.row, best.row);
    EXPECT_EQ(choice.col, best.col);
    EXPECT_EQ(choice.value, best.value);
    EXPECT_EQ(choice.evaluations, static_cast<long long>(scored.size()));
}

// White holds every edge square: every square scores 10000 or more, and the
// first one, (3,1), ends the scan although (4,1) would turn more discs.
TEST(Flipora5Search, AValueOfTenThousandEndsTheScan) {
    const char* const rows[8] = {"OOOOOOOO", "O......O", "O......O", "O.XXO..O",
                                 "O.XXXXOO", "O......O", "O......O", "OOOOOOOO"};
    GameObject game = GameWith(rows);
    const ComputerChoice choice = ChooseComputerSquare(game);
    EXPECT_TRUE(choice.fromSearch);
    EXPECT_EQ(choice.row, 3);
    EXPECT_EQ(choice.col, 1);
    EXPECT_GE(choice.value, SearchBound);
    EXPECT_EQ(choice.evaluations, 1);
    const std::vector<Scored> scored = ScoreEachSquare(game);
    ASSERT_GE(scored.size(), 2u);
    EXPECT_EQ(scored[0].row, 3);
    EXPECT_EQ(scored[1].row, 4);
    EXPECT_EQ(scored[1].col, 1);
    EXPECT_GT(scored[1].value, scored[0].value);
}

// Black holds every edge square: every white square scores at or below
// -10000, the search records none, and the first square of the highest
// value, (4,1), is played rather than the first legal one, (2,3).
TEST(Flipora5Search, EverySquareAtOrBelowMinusTenThousand) {
    const char* const rows[8] = {"XXXXXXXX", "X......X", "X......X", "X..OXX.X",
                                 "X.XXXO.X", "X......X", "X......X", "XXXXXXXX"};
    GameObject game = GameWith(rows);
    const std::vector<Scored> scored = ScoreEachSquare(game);
    ASSERT_GE(scored.size(), 3u);
    EXPECT_EQ(scored[0].row, 2);
    EXPECT_EQ(scored[0].col, 3);
    for (const Scored& s : scored) EXPECT_LE(s.value, -SearchBound) << s.row << "," << s.col;
    const ComputerChoice choice = ChooseComputerSquare(game);
    EXPECT_TRUE(choice.found);
    EXPECT_FALSE(choice.fromSearch);
    EXPECT_EQ(choice.value, -SearchBound);
    EXPECT_EQ(choice.row, 4);
    EXPECT_EQ(choice.col, 1);
    EXPECT_EQ(choice.evaluations, static_cast<long long>(scored.size()));
}

TEST(Flipora5Search, AFullBoardOrNoSquareGivesNothing) {
    const char* const full[8] = {"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO",
                                 "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"};
    GameObject game = GameWith(full);
    const ComputerChoice choice = ChooseComputerSquare(game);
    EXPECT_FALSE(choice.found);
    EXPECT_EQ(choice.evaluations, 0);
}

// What a considered board does to the tables stays: after a search in which
// white could take corner (0,0) and turn (1,0), white's table keeps 250 next
// to that corner and 100 along the edge below, before any disc is played.
TEST(Flipora5Search, RaisesMadeByConsideredBoardsStay) {
    const char* const rows[8] = {"........", "X.......", "O.......", "...OX...",
                                 "...XXX..", "........", "........", "........"};
    GameObject game = GameWith(rows);
    ASSERT_EQ(game.Table(WhiteDisc)[Index(0, 1)], -50);
    const ComputerChoice choice = ChooseComputerSquare(game);
    ASSERT_TRUE(choice.found);
    EXPECT_EQ(game.Table(WhiteDisc)[Index(0, 1)], 250);
    EXPECT_EQ(game.Table(WhiteDisc)[Index(1, 1)], 250);
    EXPECT_EQ(game.Table(WhiteDisc)[Index(3, 0)], 100);
    // The board itself is not changed by the search.
    EXPECT_EQ(game.Board()[Index(0, 0)], Empty);
}

}  // namespace
}  // namespace flipora5
