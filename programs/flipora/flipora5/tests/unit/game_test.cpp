/*
 * Drives Game against a RecordingView: each test sets a position, calls one turn or the whole
 * loop, then checks the lines the view logged, the presses it handed out and the board. Presses
 * are queued before the call that reads them. The view throws when a press is awaited and none is
 * left, so a game that asks for one press too many fails the test instead of hanging.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_rules.h"
#include "board_text.h"
#include "game.h"
#include "recording_view.h"

namespace flipora5 {
namespace {

using Lines = std::vector<std::string>;

// SetBoard takes the 64 cells as BoardFromText lays them out, row by row from the top.
void Place(Game& game, const char* const rows[8]) { game.SetBoard(BoardFromText(rows).cells); }

TEST(Flipora5Game, StartAndThePersonsFirstMove) {
    RecordingView view;
    Game game(view);
    game.InitBoard();
    EXPECT_EQ(view.log, (Lines{"labels", "indicator 2"}));
    // Square draws are counted apart from the log, so the 64 here are a full drawing of the board.
    EXPECT_EQ(view.squareDraws, 64);
    view.log.clear();

    // Ignored without a word: the last grid lines, beside and below the
    // board, an occupied square and a square that closes nothing.
    view.PressPixel(450, 175);
    view.PressPixel(225, 450);
    view.PressPixel(629, 175);
    view.PressPixel(225, 499);
    view.PressSquare(3, 3);
    view.PressSquare(0, 0);
    view.PressSquare(2, 3);  // legal: turns (3,3)
    // HumanTurn reads presses in queue order until one names a legal square, so all seven queued
    // presses are read, as the count of seven below checks.
    game.HumanTurn(BlackDisc);
    EXPECT_EQ(view.Lines("hint"), (Lines{"hint (2,3)", "hint (3,2)", "hint (4,5)", "hint (5,4)"}));
    EXPECT_EQ(view.Count("press"), 7);
    EXPECT_EQ(view.Lines("ring"), (Lines{"ring"}));
    // Count and Lines match by prefix, so a "wipe pass" line is never counted under "pass"; the
    // person's turn only wipes a pass message here.
    EXPECT_EQ(view.Lines("wipe pass"), (Lines{"wipe pass 1"}));
    EXPECT_EQ(view.Count("pass"), 0);
    const char* const after[8] = {"........", "........", "...X....", "...XX...",
                                  "...XO...", "........", "........", "........"};
    EXPECT_EQ(BoardToText(game.Board()), BoardToText(BoardFromText(after).cells));
    // The move redraws all 64 squares once more.
    EXPECT_EQ(view.squareDraws, 128);

    view.log.clear();
    game.ShowScores();
    // Counts are logged white first: after black's move white keeps one disc and black has four.
    EXPECT_EQ(view.log, (Lines{"counts 1-4", "indicator 1"}));

    // The computer answers with one of its three squares.
    view.log.clear();
    game.ComputerTurn(WhiteDisc);
    // White's three squares are hinted before it plays; three discs each afterwards means one
    // black disc was turned.
    EXPECT_EQ(view.log, (Lines{"hint (2,2)", "hint (2,4)", "hint (4,2)", "wipe pass 2", "indicator 2"}));
    EXPECT_TRUE(game.LastComputerChoice().found);
    EXPECT_EQ(CountDiscs(game.Board(), WhiteDisc), 3);
    EXPECT_EQ(CountDiscs(game.Board(), BlackDisc), 3);
}

// Black has no square on a board with holes: its message in red, no press;
// the computer's turn wipes it and plays again.
TEST(Flipora5Game, ThePersonPasses) {
    // Every white run next to the four holes ends at an edge or an empty square, never at black's
    // one disc, so black has no square; white on (7,6) closes (7,5) against (7,4).
    const char* const rows[8] = {"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO",
                                 "OOOOOOOO", "OOOOOOOO", "OOOOOO..", "OOOOOX.."};
    RecordingView view;
    Game game(view);
    Place(game, rows);
    game.HumanTurn(BlackDisc);
    // With no legal square the person's turn shows its pass and waits for no press.
    EXPECT_EQ(view.Count("press"), 0);
    EXPECT_EQ(view.Lines("pass"), (Lines{"pass 2"}));
    view.log.clear();
    game.ComputerTurn(WhiteDisc);
    EXPECT_EQ(view.Lines("wipe pass"), (Lines{"wipe pass 2"}));
    EXPECT_EQ(game.Board()[Index(7, 6)], WhiteDisc);
    EXPECT_EQ(view.Count("pass"), 0);
}

TEST(Flipora5Game, TheComputerPasses) {
    const char* const rows[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                 "XXXXXXXX", "XXXXXXXX", "XXXXXX..", "XXXXXO.."};
    RecordingView view;
    Game game(view);
    Place(game, rows);
    // White's one disc closes nothing, so the computer passes and its disc count stays at one.
    game.ComputerTurn(WhiteDisc);
    EXPECT_EQ(view.Lines("pass"), (Lines{"pass 1"}));
    EXPECT_FALSE(game.LastComputerChoice().found);
    EXPECT_EQ(CountDiscs(game.Board(), WhiteDisc), 1);
}

TEST(Flipora5Game, ResultsOfAFullBoard) {
    struct Case {
        const char* rows[8];
        Lines log;
    };
    const Case cases[] = {
        {{"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
         {"counts 33-31", "result Les blancs ont gagné !", "indicator 1"}},
        {{"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
         {"counts 32-32", "result Match nul !", "indicator 1"}},
        {{"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
         {"counts 40-24", "result Les blancs ont gagné !", "indicator 1"}},
        {{"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO"},
         {"counts 24-40", "result Les noirs ont gagné !", "indicator 1"}},
    };
    // In the first case the top four rows and (4,0) give white 33 and black 31; the result line
    // follows the counts and the indicator comes last.
    for (const Case& c : cases) {
        RecordingView view;
        Game game(view);
        Place(game, c.rows);
        game.ShowScores();
        EXPECT_EQ(view.log, c.log);
    }
}

// The person's last move leaves nobody a square: the result is written once
// and the loop asks for nothing more, on a board with a hole and on a full one.
TEST(Flipora5Game, TheGameIsOverOnce) {
    struct Case {
        const char* what;
        const char* rows[8];
        int row, col;
        const char* counts;
        const char* result;
    };
    const Case cases[] = {
        {"a hole is left",
         {"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "XOOOOO.."},
         7, 6, "counts 56-7", "result Les blancs ont gagné !"},
        {"the board fills up",
         {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "XOOOOOO."},
         7, 7, "counts 18-46", "result Les noirs ont gagné !"},
    };
    for (const Case& c : cases) {
        RecordingView view;
        Game game(view);
        Place(game, c.rows);
        // In the second case black's (7,7) turns six along row 7, three up column 7 to (3,7) and
        // three up the diagonal to (3,3): white 30 - 12 = 18, black 33 + 1 + 12 = 46.
        view.PressSquare(c.row, c.col);
        game.HumanVsComputerLoop();
        // Only one press was queued and a second request would throw, so an empty queue shows the
        // loop stopped after the person's move.
        EXPECT_TRUE(view.presses.empty()) << c.what;
        EXPECT_EQ(view.Lines("counts"), (Lines{c.counts})) << c.what;
        EXPECT_EQ(view.Lines("result"), (Lines{c.result})) << c.what;
        EXPECT_EQ(view.Count("pass"), 0) << c.what;
        EXPECT_EQ(view.log.back(), "indicator 1") << c.what;
        EXPECT_TRUE(game.IsOver()) << c.what;
    }
}

}  // namespace
}  // namespace flipora5
