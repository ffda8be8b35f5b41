#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "board_text.h"
#include "moves.h"

namespace flipora2 {
namespace {

const char* const kStart[8] = {"........", "........", "........", "...XO...",
                               "...OX...", "........", "........", "........"};

std::set<std::pair<int, int>> LegalSquares(const GameObject& g, int colour) {
    std::set<std::pair<int, int>> squares;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col)
            if (IsLegalMove(g, row, col, colour)) squares.insert({row, col});
    return squares;
}

TEST(Flipora2Moves, StartPositionLegalSquares) {
    const GameObject g = BoardFromText(kStart);
    EXPECT_EQ(LegalSquares(g, BlackDisc), (std::set<std::pair<int, int>>{{3, 5}, {4, 6}, {5, 3}, {6, 4}}));
    EXPECT_EQ(LegalSquares(g, WhiteDisc), (std::set<std::pair<int, int>>{{3, 4}, {4, 3}, {5, 6}, {6, 5}}));
    EXPECT_EQ(Mobility(g, BlackDisc), 4);
    EXPECT_EQ(CountDiscs(g, BlackDisc), 2);
    EXPECT_EQ(CountDiscs(g, WhiteDisc), 2);
}

// Black on (4,4) closes a run of white in every direction.
TEST(Flipora2Moves, FlipsInAllEightDirectionsInTheGameOrder) {
    const char* const rows[8] = {"X..X..X.",
                                 ".O.O.O..",
                                 "..OOO...",
                                 "XOO.OX..",
                                 "..OOO...",
                                 ".O.O.O..",
                                 "X..O..X.",
                                 "...X...."};
    const GameObject g = BoardFromText(rows);
    FlipList flips;
    ASSERT_EQ(FindFlips(g, 4, 4, BlackDisc, flips), 16);
    const std::vector<std::pair<int, int>> expected = {
        {4, 5},                  // right
        {4, 3}, {4, 2},          // left
        {3, 4}, {2, 4},          // up
        {5, 4}, {6, 4}, {7, 4},  // down
        {3, 3}, {2, 2},          // up-left
        {5, 5}, {6, 6},          // down-right
        {5, 3}, {6, 2},          // down-left
        {3, 5}, {2, 6},          // up-right
    };
    std::vector<std::pair<int, int>> got;
    for (int i = 0; i < flips.count; ++i) got.push_back({flips.rows[i], flips.cols[i]});
    EXPECT_EQ(got, expected);

    GameObject target = g;
    ASSERT_TRUE(PlayOnCopy(g, target, 4, 4, BlackDisc));
    for (auto [row, col] : expected) EXPECT_EQ(target.GetCell(row, col), BlackDisc) << row << "," << col;
    EXPECT_EQ(CountDiscs(target, WhiteDisc), CountDiscs(g, WhiteDisc) - 16);
}

// On each board the only run of white next to an empty square is not closed
// by black, so black has no move at all.
TEST(Flipora2Moves, RunsThatAreNotClosedTurnNothing) {
    struct Case {
        const char* what;
        const char* rows[8];
    };
    const Case cases[] = {
        {"run reaches the right edge",
         {"........", "........", "........", "...XOOOO", "........", "........", "........", "........"}},
        {"run reaches the top edge",
         {".O......", ".O......", ".X......", "........", "........", "........", "........", "........"}},
        {"run ends on an empty square",
         {"........", "........", "........", "...OO.X.", "........", "........", "........", "........"}},
        {"no opponent at all",
         {"........", "........", "........", "..XX....", "........", "........", "........", "........"}},
        // A board kept as one array of 64 must not read on from the end of a
        // row into the next one: (4,6) would close white with (5,1).
        {"no wrap from the end of a row into the next",
         {"........", "........", "........", "......OO", "X.......", "........", "........", "........"}},
        // ... nor back from the start of a row: (4,3) would close white with (3,8).
        {"no wrap from the start of a row into the previous",
         {"........", "........", ".......X", "OO......", "........", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        const GameObject g = BoardFromText(c.rows);
        EXPECT_EQ(Mobility(g, BlackDisc), 0) << c.what;
    }
}

TEST(Flipora2Moves, OccupiedOrOffBoardSquaresAreNeverLegal) {
    // (4,4) is occupied by white yet sits between black discs in a line:
    // a rule that forgets to look at the square itself would accept it.
    const char* const rows[8] = {"........", "........", "........", ".XOOOX..",
                                 "........", "........", "........", "........"};
    GameObject g = BoardFromText(rows);
    FlipList flips;
    EXPECT_EQ(FindFlips(g, 4, 4, BlackDisc, flips), 0);
    EXPECT_FALSE(IsLegalMove(g, 4, 4, BlackDisc));
    GameObject target = g;
    EXPECT_FALSE(PlayOnCopy(g, target, 4, 4, BlackDisc));
    EXPECT_EQ(BoardToText(target), BoardToText(g));
    for (auto [row, col] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {1, 0}, {1, 10}, {9, 10}, {-1, 4}}) {
        EXPECT_FALSE(IsLegalMove(g, row, col, BlackDisc)) << row << "," << col;
        EXPECT_EQ(FindFlips(g, row, col, BlackDisc, flips), 0) << row << "," << col;
    }
}

TEST(Flipora2Moves, PlayOnCopyReadsTheSourceAndWritesTheTarget) {
    // Black on (4,3) closes (4,4) to the right; (3,4) up-right is open.
    const char* const rows[8] = {"........", "........", "...O....", "...OX...",
                                 "....X...", "........", "........", "........"};
    const GameObject source = BoardFromText(rows);
    GameObject target = source;
    ASSERT_TRUE(PlayOnCopy(source, target, 4, 3, BlackDisc));
    EXPECT_EQ(target.GetCell(4, 4), BlackDisc);
    EXPECT_EQ(target.GetCell(3, 4), WhiteDisc);
    EXPECT_EQ(target.GetCell(4, 3), Empty) << "the caller places the disc itself";
    EXPECT_EQ(source.GetCell(4, 4), WhiteDisc);
}

TEST(Flipora2Moves, PassesAndAFullBoard) {
    // White has no square; black has.
    const char* const onlyBlack[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                      "XXXXXXXX", "XXXXXXXX", "XXXXXXOO", "XXXXXX.."};
    GameObject g = BoardFromText(onlyBlack);
    EXPECT_EQ(Mobility(g, WhiteDisc), 0);
    EXPECT_GT(Mobility(g, BlackDisc), 0);
    EXPECT_FALSE(IsBoardFull(g));
    int row = 0, col = 0;
    EXPECT_FALSE(FirstLegalSquare(g, WhiteDisc, row, col));
    ASSERT_TRUE(FirstLegalSquare(g, BlackDisc, row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(8, 7));

    g.SetCell(8, 7, WhiteDisc);
    g.SetCell(8, 8, WhiteDisc);
    EXPECT_TRUE(IsBoardFull(g));
    EXPECT_EQ(Mobility(g, BlackDisc) + Mobility(g, WhiteDisc), 0);
}

TEST(Flipora2Moves, FirstLegalSquareScansColumnsThenRows) {
    // Legal squares of black at the start: (3,5), (4,6), (5,3), (6,4); the
    // first in column order is (5,3).
    const GameObject g = BoardFromText(kStart);
    int row = 0, col = 0;
    ASSERT_TRUE(FirstLegalSquare(g, BlackDisc, row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(5, 3));
}

}  // namespace
}  // namespace flipora2
