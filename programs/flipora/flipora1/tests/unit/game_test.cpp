#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_text.h"
#include "game.h"
#include "messages.h"
#include "recording_view.h"

namespace flipora1 {
namespace {

using Lines = std::vector<std::string>;

class Flipora1GameTest : public ::testing::Test {
protected:
    Flipora1GameTest() : game(view) {
        game.InitBoard();
        view.log.clear();
    }
    RecordingView view;
    Game game;
};

TEST(Flipora1Start, DiscsLabelsAndWhitesTurn) {
    RecordingView view;
    Game game(view);
    game.InitBoard();
    EXPECT_EQ(view.log, (Lines{"disc (3,3)=1", "disc (4,4)=1", "disc (3,4)=2", "disc (4,3)=2", "player label",
                               "count labels"}));
    EXPECT_EQ(view.indicator, WhiteDisc);
}

// Refused presses each write one console line and leave the board alone; a
// right press writes nothing; the hints are drawn anew before every wait.
TEST_F(Flipora1GameTest, RefusedAndIgnoredPressesThenALegalMove) {
    view.PressSquare(3, 3);            // occupied
    view.PressSquare(0, 0);            // closes nothing
    view.PressPixel(600, 100);         // the text panel
    view.PressPixel(4 * 60 + 30, 2 * 60 + 30, 3);  // right press on a legal square
    view.PressPixel(4 * 60 + 30, 2 * 60 + 30, 2);  // middle press
    view.PressSquare(4, 2);            // legal: turns (4,3)
    EXPECT_EQ(game.PlayTurn(WhiteDisc), TurnResult::Played);
    EXPECT_EQ(view.Count("refused"), 3);
    EXPECT_EQ(view.Count("press"), 6);
    EXPECT_EQ(view.Count("hint"), 6 * 4);
    EXPECT_EQ(view.Lines("hint").front(), "hint (2,4) for 1");
    EXPECT_EQ(view.Lines("disc"), (Lines{"disc (4,2)=1", "disc (4,3)=1"}));
    EXPECT_EQ(view.Lines("counts"), (Lines{"counts 4-1"}));
    EXPECT_EQ(view.Count("message"), 0);
    EXPECT_EQ(view.indicator, BlackDisc);
    // Every empty square's hint place is wiped after the move.
    EXPECT_EQ(view.erasedHints, 64 - 5);
    // Black's hints are the other pair of colours.
    view.log.clear();
    view.PressSquare(5, 2);
    EXPECT_EQ(game.PlayTurn(BlackDisc), TurnResult::Played);
    EXPECT_EQ(view.Lines("hint").front(), "hint (3,2) for 2");
    EXPECT_EQ(view.indicator, WhiteDisc);
}

// Presses right of the board (x = 480 names column 8, x = 729 column 12) and
// at the window's clamped bottom edge (y = 480 names row 8) are refused,
// although the board squares beside them, (7,3) and (3,7), are legal.
TEST_F(Flipora1GameTest, PressesBesideTheBoardAreRefused) {
    const char* const rows[8] = {"........", "........", "........", ".....XO.",
                                 "...OX...", "...XO...", "...X....", "........"};
    game.SetPosition(BoardFromText(rows));
    bool dir_OK[8];
    ASSERT_TRUE(game.TestDirections(BlackDisc, 7, 3, dir_OK));
    ASSERT_TRUE(game.TestDirections(WhiteDisc, 3, 7, dir_OK));
    view.PressPixel(480, 3 * 60 + 30);
    view.PressPixel(729, 3 * 60 + 30);
    view.PressPixel(3 * 60 + 30, 480);
    view.PressPixel(729, 480);
    view.PressPixel(479, 3 * 60 + 30);  // (7,3) itself
    EXPECT_EQ(game.PlayTurn(BlackDisc), TurnResult::Played);
    EXPECT_EQ(view.Count("refused"), 4);
    EXPECT_EQ(view.Lines("disc"), (Lines{"disc (7,3)=2", "disc (6,3)=2"}));
    view.log.clear();
    view.PressPixel(3 * 60 + 30, 480);
    view.PressPixel(3 * 60 + 30, 479);  // (3,7) itself
    EXPECT_EQ(game.PlayTurn(WhiteDisc), TurnResult::Played);
    EXPECT_EQ(view.Count("refused"), 1);
    EXPECT_EQ(view.Lines("disc").front(), "disc (3,7)=1");
}

// Black has no square; white has. The pass check names black at white's turn
// too, and black's turn passes without waiting for a press.
TEST_F(Flipora1GameTest, ASideWithoutASquarePasses) {
    const char* const rows[8] = {"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO",
                                 "OOOOOOOO", "OOOOOOOO", "OOOOOOXX", "OOOOOO.."};
    game.SetPosition(BoardFromText(rows));
    EXPECT_EQ(game.PlayTurn(BlackDisc), TurnResult::Passed);
    EXPECT_EQ(view.Count("press"), 0);
    EXPECT_EQ(view.Lines("message"), (Lines{"message Les noirs passent !"}));
    EXPECT_EQ(view.Lines("counts"), (Lines{"counts 60-2"}));
    view.log.clear();
    view.PressSquare(6, 7);
    EXPECT_EQ(game.PlayTurn(WhiteDisc), TurnResult::Played);
    EXPECT_EQ(view.Lines("message").front(), "message Les noirs passent !");
}

TEST(Flipora1Scores, ResultsOfAFullBoard) {
    struct Case {
        const char* rows[8];
        const char* counts;
        const char* result;
    };
    const Case cases[] = {
        {{"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
         "counts 33-31",
         "result Les blancs ont gagné !"},
        {{"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
         "counts 32-32",
         "result Match nul !"},
        {{"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
         "counts 24-40",
         "result Les noirs ont gagné !"},
    };
    for (const Case& c : cases) {
        RecordingView view;
        Game game(view);
        game.SetPosition(BoardFromText(c.rows));
        game.ShowScores();
        EXPECT_EQ(view.log, (Lines{c.counts, c.result}));
    }
    // While a side can move the counts come alone.
    RecordingView view;
    Game game(view);
    game.InitBoard();
    view.log.clear();
    game.ShowScores();
    EXPECT_EQ(view.log, (Lines{"counts 2-2"}));
}

// The last move leaves nobody a square: the result is written once, in place
// of the pass message before it, nothing is written over it, and the loop asks
// for no more presses.
TEST(Flipora1End, TheGameIsOverOnce) {
    struct Case {
        const char* what;
        const char* rows[8];
        const char* pass;
        const char* result;
        const char* counts;
    };
    const Case cases[] = {
        {"a hole is left",
         {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OXXXXX.."},
         "message Les noirs passent !", "result Les noirs ont gagné !", "counts 7-56"},
        {"the board fills up",
         {"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OXXXXXX."},
         "message Les noirs passent !", "result Les blancs ont gagné !", "counts 46-18"},
    };
    for (const Case& c : cases) {
        RecordingView view;
        Game game(view);
        game.SetPosition(BoardFromText(c.rows));
        view.PressSquare(c.what[0] == 'a' ? 6 : 7, 7);
        game.TwoPlayerLoop();
        EXPECT_TRUE(view.presses.empty()) << c.what;
        EXPECT_EQ(view.Lines("message"), (Lines{c.pass})) << c.what;
        EXPECT_EQ(view.Lines("result"), (Lines{c.result})) << c.what;
        EXPECT_EQ(view.Lines("counts"), (Lines{c.counts})) << c.what;
        EXPECT_EQ(view.log.back(), c.result) << c.what;
        EXPECT_TRUE(game.IsOver());
        EXPECT_EQ(game.PlayTurn(BlackDisc), TurnResult::GameOver);
        EXPECT_EQ(game.PlayTurn(WhiteDisc), TurnResult::GameOver);
        EXPECT_EQ(view.log.back(), c.result) << c.what;
    }
}

}  // namespace
}  // namespace flipora1
