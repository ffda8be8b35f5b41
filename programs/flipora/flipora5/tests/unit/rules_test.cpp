/*
 * Checks the board rules and the mapping from presses to squares on text boards: which squares are
 * legal for a colour, which discs a move turns and in which directions, that runs never wrap
 * across row ends, and which pixels name which square. Each board is written as its eight rows, so
 * a test reads as the position it builds.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "board_rules.h"
#include "board_text.h"
#include "screen_layout.h"

namespace flipora5 {
namespace {

using Squares = std::set<std::pair<int, int>>;

const char* const kStart[8] = {"........", "........", "........", "...OX...",
                               "...XO...", "........", "........", "........"};

// Collected into an ordered set, so the checks compare squares as sets, whatever order they are
// found in.
Squares LegalSquares(const int* board, int colour) {
    Squares squares;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            if (IsLegal(board, row, col, colour)) squares.insert({row, col});
    return squares;
}

TEST(Flipora5Rules, StartPosition) {
    const TextBoard b = BoardFromText(kStart);
    EXPECT_EQ(LegalSquares(b.cells, BlackDisc), (Squares{{2, 3}, {3, 2}, {4, 5}, {5, 4}}));
    EXPECT_EQ(LegalSquares(b.cells, WhiteDisc), (Squares{{2, 4}, {3, 5}, {4, 2}, {5, 3}}));
    EXPECT_EQ(Mobility(b.cells, BlackDisc), 4);
    EXPECT_TRUE(HasMove(b.cells, WhiteDisc));
    EXPECT_EQ(CountDiscs(b.cells, WhiteDisc), 2);
}

// Black on (3,3) closes a run in each of the eight directions; to the right
// the line goes on past the first closing disc, where the turning stops.
TEST(Flipora5Rules, FlipsEveryDirectionUpToTheFirstClosingDisc) {
    // All eight neighbours of (3,3) are white and each run ends on black; to the right (3,4) is
    // closed by (3,5), so the white (3,6) beyond it stays white.
    const char* const rows[8] = {"......X.", ".X.X.O..", "..OOO...", "XOO.OXOX",
                                 "..OOO...", ".O.X.X..", "X.......", "........"};
    const TextBoard b = BoardFromText(rows);
    for (int d = 0; d < 8; ++d) EXPECT_TRUE(TestDirections(b.cells, 3, 3, d, BlackDisc)) << d;
    int after[64];
    // PlayOnCopy writes the played board into after and leaves b as it was, as the last check of
    // this part shows.
    PlayOnCopy(b.cells, after, 3, 3, BlackDisc);
    const char* const expected[8] = {"......X.", ".X.X.X..", "..XXX...", "XXXXXXOX",
                                     "..XXX...", ".X.X.X..", "X.......", "........"};
    EXPECT_EQ(BoardToText(after), BoardToText(BoardFromText(expected).cells));
    EXPECT_EQ(BoardToText(b.cells), BoardToText(BoardFromText(rows).cells)) << "the source stays as it was";

    // One direction alone: FlipDirection turns only its own run.
    int one[64];
    // FlipDirection works in place, so it gets its own copy.
    for (int i = 0; i < 64; ++i) one[i] = b.cells[i];
    FlipDirection(one, 3, 3, 7, BlackDisc);  // up
    EXPECT_EQ(one[Index(2, 3)], BlackDisc);
    EXPECT_EQ(one[Index(3, 4)], WhiteDisc);
    // FlipDirection turns the run but places no disc on (3,3), and (3,4), in another direction,
    // stays white.
    EXPECT_EQ(one[Index(3, 3)], Empty);
}

// On each board black's only candidate runs are not closed by black on the
// board, so black has no square.
TEST(Flipora5Rules, RunsThatAreNotClosedTurnNothing) {
    struct Case {
        const char* what;
        const char* rows[8];
    };
    const Case cases[] = {
        {"run to the right edge",
         {"X.......", "........", "........", "....OOOO", "........", "........", "........", "........"}},
        {"run to the bottom edge",
         {"........", "........", "........", "........", "........", "........", "..O.....", "..O....X"}},
        {"run ends on an empty square",
         {"........", "........", "........", "..OO.X..", "........", "........", "........", "........"}},
        // Kept as one array, (2,7) is followed by (3,0): (2,5) must not be
        // closed by (3,0) through (2,6) and (2,7).
        {"no wrap from the end of a row into the next",
         {"........", "........", "......OO", "X.......", "........", "........", "........", "........"}},
        // ... nor (4,1) by (3,7) through (4,0).
        {"no wrap from the start of a row into the previous",
         {"........", "........", "........", ".......X", "O.......", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        const TextBoard b = BoardFromText(c.rows);
        // HasMove and Mobility must agree: no square means zero squares.
        EXPECT_FALSE(HasMove(b.cells, BlackDisc)) << c.what;
        EXPECT_EQ(Mobility(b.cells, BlackDisc), 0) << c.what;
    }
}

TEST(Flipora5Rules, OccupiedAndOffBoardSquaresAreNeverLegal) {
    const char* const rows[8] = {"........", "........", "........", ".XOOOX..",
                                 "........", "........", "........", "........"};
    const TextBoard b = BoardFromText(rows);
    // (3,3) is already white, so it is refused even though black at (3,1) and (3,5) closes the row
    // around it.
    EXPECT_FALSE(IsLegal(b.cells, 3, 3, BlackDisc));
    // One step past each edge of the board, one case per edge.
    for (auto [row, col] : std::vector<std::pair<int, int>>{{-1, 0}, {8, 3}, {3, 8}, {3, -1}})
        EXPECT_FALSE(IsLegal(b.cells, row, col, BlackDisc)) << row << "," << col;
}

TEST(Flipora5ScreenLayout, PressesNameSquares) {
    struct Case {
        int x, y;
        bool onBoard;
        int row, col;
    };
    // The board spans pixels 50 to 449 each way, 50 per square: (275, 125) gives column (275 - 50)
    // / 50 = 4 and row (125 - 50) / 50 = 1.
    const Case cases[] = {
        {50, 50, true, 0, 0},     {99, 99, true, 0, 0},     {100, 50, true, 0, 1},    {449, 449, true, 7, 7},
        {275, 125, true, 1, 4},   {450, 100, false, 0, 0},  {100, 450, false, 0, 0},  {49, 100, false, 0, 0},
        {100, 49, false, 0, 0},   {630, 500, false, 0, 0},  {25, 25, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -9, a true result that leaves row and col unwritten cannot pass for (0,0).
        int row = -9, col = -9;
        EXPECT_EQ(SquareAtPixel(c.x, c.y, row, col), c.onBoard) << c.x << "," << c.y;
        if (c.onBoard) {
            EXPECT_EQ(std::make_pair(row, col), std::make_pair(c.row, c.col)) << c.x << "," << c.y;
        }
    }
}

}  // namespace
}  // namespace flipora5
