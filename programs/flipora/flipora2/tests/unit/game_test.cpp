#include <gtest/gtest.h>

#include "board_text.h"
#include "game.h"
#include "messages.h"
#include "moves.h"
#include "recording_view.h"

namespace flipora2 {
namespace {

using Log = std::vector<std::string>;

class Flipora2GameTest : public ::testing::Test {
protected:
    Flipora2GameTest() : game(view) {
        game.InitGame();
        game.PlaceStartingDiscs();
        view.log.clear();
    }
    RecordingView view;
    Game game;
};

TEST_F(Flipora2GameTest, StartingDiscs) {
    RecordingView fresh;
    Game g(fresh);
    g.InitGame();
    g.PlaceStartingDiscs();
    EXPECT_EQ(fresh.log, (Log{"disc 4,4=1", "disc 5,5=1", "disc 5,4=2", "disc 4,5=2"}));
    EXPECT_EQ(BoardToText(g.Position()),
              "........\n........\n........\n...XO...\n...OX...\n........\n........\n........\n");
}

TEST_F(Flipora2GameTest, ALegalPressTurnsThenPlacesInOneBatch) {
    view.PressSquare(3, 5);
    EXPECT_EQ(game.HumanTurn(BlackDisc), TurnResult::Played);
    EXPECT_EQ(view.log, (Log{"press", "wipe", "begin", "disc 4,5=1", "disc 3,5=1", "end"}));
    EXPECT_EQ(view.lastTurn, BlackDisc);
    EXPECT_EQ(CountDiscs(game.Position(), BlackDisc), 4);
}

// Presses that name no move change nothing; the turn waits for the next one.
// Presses right of or below the board name column 10 or row 9 when the window
// clamps them to its edge, and must not touch memory outside the board.
TEST_F(Flipora2GameTest, PressesThatNameNoMoveAreRefused) {
    const std::pair<int, int> refused[] = {
        {32, 32},     // (1,1): empty, brackets nothing
        {224, 224},   // (4,4): black's own disc
        {288, 224},   // (4,5): white's disc, which a careless rule would "bracket"
        {540, 300},   // right of the board, column 9
        {612, 300},   // clamped to the right edge: column 10
        {300, 514},   // clamped to the bottom edge: row 9
        {612, 514},   // both
        {511, 511},   // last pixel of (8,8): on the board, but illegal
    };
    const GameObject before = game.Position();
    for (auto [x, y] : refused) view.PressPixel(x, y);
    view.PressSquare(6, 4);
    EXPECT_EQ(game.HumanTurn(BlackDisc), TurnResult::Played);
    EXPECT_EQ(view.Count("press"), 9);
    EXPECT_EQ(view.Count("wipe"), 9);
    EXPECT_EQ(view.Count("begin"), 9);
    EXPECT_EQ(view.Count("end"), 9);
    EXPECT_EQ(view.Count("disc"), 2) << "only the legal press draws";
    GameObject expected = before;
    expected.SetCell(5, 4, BlackDisc);
    expected.SetCell(6, 4, BlackDisc);
    EXPECT_EQ(BoardToText(game.Position()), BoardToText(expected));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(game.Position().weights[i], before.weights[i]);
}

TEST_F(Flipora2GameTest, APersonWhoCannotMovePassesWithoutAPress) {
    const char* const rows[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                 "XXXXXXXX", "XXXXXXXX", "XXXXXXOO", "XXXXXX.."};
    game.SetPosition(BoardFromText(rows));
    EXPECT_EQ(game.HumanTurn(WhiteDisc), TurnResult::Passed);
    EXPECT_EQ(view.log, (Log{"pass 2"}));
    EXPECT_EQ(view.lastTurn, WhiteDisc);
    EXPECT_EQ(game.ComputerTurn(WhiteDisc, 40, 4), TurnResult::Passed);
    // Black plays on; the next press of a person wipes the message first.
    view.log.clear();
    view.PressSquare(8, 7);
    EXPECT_EQ(game.HumanTurn(BlackDisc), TurnResult::Played);
    EXPECT_EQ(view.log.at(1), "wipe");
}

TEST_F(Flipora2GameTest, TheEndOfTheGame) {
    struct Case {
        const char* what;
        const char* rows[8];
        const char* result;
    };
    const Case cases[] = {
        {"full board, white ahead",
         {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOX"},
         "result 25-39"},
        {"full board, a draw",
         {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO"},
         "result 32-32"},
        {"nobody can move on a board with holes",
         {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXX.."},
         "result 62-0"},
    };
    for (const Case& c : cases) {
        RecordingView v;
        Game g(v);
        g.SetPosition(BoardFromText(c.rows));
        EXPECT_EQ(g.HumanTurn(BlackDisc), TurnResult::GameOver) << c.what;
        EXPECT_EQ(v.log, (Log{c.result})) << c.what;
        v.log.clear();
        EXPECT_EQ(g.ComputerTurn(WhiteDisc, 30, 5), TurnResult::GameOver) << c.what;
        EXPECT_EQ(v.log, (Log{c.result})) << c.what;
    }
    // While one side can still move, the game goes on.
    EXPECT_FALSE(game.CheckGameEnd());
}

TEST(Flipora2Messages, ResultTexts) {
    struct Case {
        int b, w;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {40, 24, "Les noirs", "ont gagné !!!"},
        {20, 44, "Les blancs", "ont gagné !!!"},
        {32, 32, "Match nul !!!", nullptr},
        {1, 0, "Les noirs", "ont gagné !!!"},
    };
    for (const Case& c : cases) {
        const ResultMessage m = ResultFor(c.b, c.w);
        EXPECT_STREQ(m.firstLine, c.first);
        if (c.second) EXPECT_STREQ(m.secondLine, c.second);
        else EXPECT_EQ(m.secondLine, nullptr);
    }
    EXPECT_STREQ(SideName(BlackDisc), "Les noirs");
    EXPECT_STREQ(SideName(WhiteDisc), "Les blancs");
    EXPECT_STREQ(PassedWords, "ont passé");
}

TEST_F(Flipora2GameTest, TheComputerPlaysItsChoiceDiscByDisc) {
    // White to move at the start: the four squares are worth the same, so
    // the first in column order, (4,3), is played; it turns (4,4).
    EXPECT_EQ(game.ComputerTurn(WhiteDisc, 5, 2), TurnResult::Played);
    EXPECT_EQ(view.log, (Log{"disc 4,4=2", "disc 4,3=2"}));
    EXPECT_GT(view.turnIndicatorDraws, 1) << "the indicator is drawn during the search";
}

// A whole computer-against-computer game: it must end by itself with a
// result, every turn preceded by the scores, and a consistent final board.
TEST_F(Flipora2GameTest, ComputerAgainstComputerPlaysAWholeGame) {
    EXPECT_TRUE(game.Play(MenuComputerAgainstComputer));
    ASSERT_EQ(view.Count("result"), 1);
    EXPECT_EQ(view.log.back().substr(0, 6), "result");
    const int black = CountDiscs(game.Position(), BlackDisc);
    const int white = CountDiscs(game.Position(), WhiteDisc);
    EXPECT_EQ(view.log.back(), "result " + std::to_string(black) + "-" + std::to_string(white));
    EXPECT_TRUE(IsBoardFull(game.Position()) ||
                Mobility(game.Position(), BlackDisc) + Mobility(game.Position(), WhiteDisc) == 0);
    EXPECT_GT(view.Count("scores"), 20);
}

// Two people at the last empty square: black fills the board and white's
// turn then ends the game without waiting for a press.
TEST_F(Flipora2GameTest, TwoPeopleFillTheBoardAndTheNextTurnEndsTheGame) {
    const char* const rows[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                 "XXXXXXXX", "XXXXXXXX", "XXXXXXOO", "XXXXXOO."};
    game.SetPosition(BoardFromText(rows));
    view.PressSquare(8, 8);  // closes (8,7), (8,6) to the left, (7,8) up and (7,7) up-left
    EXPECT_TRUE(game.Play(MenuTwoPeople));
    EXPECT_EQ(view.log.back(), "result 64-0");
    EXPECT_TRUE(view.presses.empty());
}

}  // namespace
}  // namespace flipora2
