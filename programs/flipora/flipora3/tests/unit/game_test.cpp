#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_text.h"
#include "game.h"
#include "moves.h"
#include "recording_view.h"
#include "screen_layout.h"

namespace flipora3 {
namespace {

using Lines = std::vector<std::string>;

TEST(Flipora3ScreenLayout, PressesNameSquares) {
    struct Case {
        int px, py;
        bool onBoard;
        int x, y;
    };
    const Case cases[] = {
        {0, 0, true, 0, 0},     {63, 63, true, 0, 0},    {64, 0, true, 1, 0},     {511, 511, true, 7, 7},
        {300, 100, true, 4, 1}, {512, 100, false, 0, 0}, {767, 100, false, 0, 0}, {100, 512, false, 0, 0},
        {768, 512, false, 0, 0}, {-1, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        int x = -9, y = -9;
        EXPECT_EQ(SquareAtPixel(c.px, c.py, x, y), c.onBoard) << c.px << "," << c.py;
        if (c.onBoard) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.px << "," << c.py;
        }
    }
}

// The counter grows at each turn and at each refused press: the computer's
// first search runs with 2 after a legal first press, 3 after one refusal.
TEST(Flipora3Game, TheTurnCounter) {
    for (int refusals : {0, 1, 3}) {
        RecordingView view;
        Game game(view, 1);
        for (int i = 0; i < refusals; ++i) view.PressSquare(0, 0);
        view.PressSquare(2, 4);
        EXPECT_EQ(game.HumanTurn(), Side::Computer);
        EXPECT_EQ(game.TurnCounter(), 1 + refusals);
        EXPECT_EQ(view.Count("turn 1"), 1 + refusals);
        EXPECT_EQ(view.Count("press"), 1 + refusals);
        EXPECT_EQ(view.Count("board"), 1) << "refused presses draw nothing";
        EXPECT_EQ(game.ComputerTurn(), Side::Person);
        EXPECT_EQ(game.TurnCounter(), 2 + refusals);
        EXPECT_EQ(view.Count("turn 2"), 1);
        EXPECT_EQ(CountDiscs(game.Position(), WhiteDisc) + CountDiscs(game.Position(), BlackDisc), 6);
    }
}

// A press at the window's bottom edge (py = 512) would name row 8, which the
// board's index 8x + y turns into (x + 1, 0); a press at px = 512 would read
// past the board. Both are refused while the squares they alias are legal.
TEST(Flipora3Game, PressesOffTheBoardAreRefused) {
    const char* const rows[8] = {"........", "...X....", "...O....", "........",
                                 "........", "........", "......XO", "........"};
    RecordingView view;
    Game game(view, 1);
    game.SetPosition(BoardFromText(rows));
    ASSERT_TRUE(IsLegal(game.Position(), 3, 0, WhiteDisc));
    ASSERT_FALSE(IsLegal(game.Position(), 7, 7, WhiteDisc));
    view.PressPixel(2 * 64 + 32, 512);          // (2, 8): aliases (3, 0)
    view.PressPixel(512, 6 * 64 + 32);          // (8, 6)
    view.PressPixel(767, 511);                  // far right of the board
    view.PressPixel(511, 511);                  // (7, 7): on the board, closes nothing
    view.PressPixel(5 * 64 + 32, 6 * 64 + 32);  // (5, 6): legal
    game.HumanTurn();
    EXPECT_EQ(view.Count("press"), 5);
    EXPECT_EQ(game.TurnCounter(), 5);
    EXPECT_EQ(game.Position()[Index(3, 0)], Empty);
    EXPECT_EQ(game.Position()[Index(5, 6)], WhiteDisc);
    EXPECT_EQ(game.Position()[Index(6, 6)], WhiteDisc);
}

// Black has no square after the person's move: the person plays again and
// the indicator stays on white.
TEST(Flipora3Game, ThePersonPlaysAgainWhenTheComputerCannot) {
    const char* const rows[8] = {"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "XOOOOOOO",
                                 "OOOOOOOO", "XOOOOOOO", ".OOOOOOO", "OOOOOX.."};
    RecordingView view;
    Game game(view);
    game.SetPosition(BoardFromText(rows));
    view.PressSquare(6, 7);
    EXPECT_EQ(game.HumanTurn(), Side::Person);
    EXPECT_EQ(view.log, (Lines{"turn 1", "press", "board", "counts 60-2"}));
    EXPECT_TRUE(IsLegal(game.Position(), 0, 6, WhiteDisc));
}

// The game is over when neither side can move, after either side's move;
// only the computer's end asks for the number of players.
TEST(Flipora3Game, TheEndOnEitherSidesTurn) {
    {
        const char* const rows[8] = {"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO",
                                     "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOX.."};
        RecordingView view;
        Game game(view);
        game.SetPosition(BoardFromText(rows));
        view.PressSquare(6, 7);
        game.Play();
        EXPECT_EQ(view.log, (Lines{"turn 1", "press", "board", "counts 63-0", "game over"}));
    }
    {
        // White plays (7,7), black answers on (6,7) with the last square.
        const char* const rows[8] = {"XXXXXXXO", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                     "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXO.."};
        RecordingView view;
        Game game(view);
        game.SetPosition(BoardFromText(rows));
        view.PressSquare(7, 7);
        game.Play();
        EXPECT_TRUE(view.presses.empty());
        EXPECT_EQ(view.log, (Lines{"turn 1", "press", "board", "counts 9-54", "turn 2", "board", "counts 8-56",
                                   "game over", "ask"}));
        EXPECT_EQ(game.TurnCounter(), 2);
    }
}

}  // namespace
}  // namespace flipora3
