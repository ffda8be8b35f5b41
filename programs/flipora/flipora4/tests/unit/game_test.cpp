#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board_text.h"
#include "game.h"
#include "messages.h"
#include "moves.h"
#include "recording_view.h"
#include "screen_layout.h"

namespace flipora4 {
namespace {

using Lines = std::vector<std::string>;

TEST(Flipora4ScreenLayout, WhatPressesName) {
    struct Case {
        int px, py;
        PressKind kind;
        int x, y;
    };
    const Case cases[] = {
        {51, 51, PressKind::Square, 1, 1},      {449, 449, PressKind::Square, 8, 8},
        {99, 100, PressKind::Square, 1, 2},     {50, 200, PressKind::Nothing, 0, 0},
        {450, 200, PressKind::Nothing, 0, 0},   {200, 50, PressKind::Nothing, 0, 0},
        {200, 450, PressKind::Nothing, 0, 0},   {500, 400, PressKind::HintsButton, 0, 0},
        {600, 450, PressKind::HintsButton, 0, 0}, {601, 425, PressKind::Nothing, 0, 0},
        {550, 399, PressKind::Nothing, 0, 0},   {749, 499, PressKind::Nothing, 0, 0},
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        EXPECT_EQ(ClassifyPress(c.px, c.py, x, y), c.kind) << c.px << "," << c.py;
        if (c.kind == PressKind::Square) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.px << "," << c.py;
        }
    }
}

TEST(Flipora4Messages, ConsoleLines) {
    EXPECT_EQ(CountsLine(3, 12, 15), "Toi : 3 - Lui : 12 -- Total : 15\n");
    EXPECT_EQ(PlaysAgainLine(WhiteDisc), "Les blancs rejouent.\n");
    EXPECT_EQ(PlaysAgainLine(BlackDisc), "Les noirs rejouent.\n");
    EXPECT_EQ(VerdictLine(33, 31), "Tu as gagnÈ !\n");
    EXPECT_EQ(VerdictLine(32, 32), "EgalitÈ !\n");
    EXPECT_EQ(VerdictLine(24, 40), "Tu as perdu !\n");
}

// The start, the hints button pressed twice (red dots, then green), presses
// on the grid's outer lines and an occupied square ignored, a legal press,
// and the computer's answer; the game then waits for the person again.
TEST(Flipora4Game, FirstTurns) {
    RecordingView view;
    Game game(view);
    game.Start();
    game.DrawStart();
    EXPECT_EQ(view.log, (Lines{"say Profondeur de recherche de l'alpha-beta : ", "begin", "board", "indicator black",
                               "discs 4", "end"}));
    EXPECT_EQ(game.State().maxDepth, 3);
    view.log.clear();

    view.PressPixel(550, 425);  // hints on
    view.PressPixel(599, 449);  // hints off
    view.PressPixel(50, 175);   // the left line beside (1,3)
    view.PressPixel(450, 225);  // the right line
    view.PressPixel(225, 450);  // the bottom line
    view.PressSquare(4, 4);     // occupied
    view.PressSquare(4, 3);     // legal
    EXPECT_THROW(game.Play(), std::runtime_error);
    const Lines expected = {
        "say Toi : 2 - Lui : 2 -- Total : 4\n",
        "press", "begin", "red dots 3,4 4,3 5,6 6,5", "end",
        "press", "begin", "green dots 3,4 4,3 5,6 6,5", "end",
        "press", "press", "press", "press", "press",
        "begin", "discs 5", "end",
        "begin", "indicator white", "end",
        "say Toi : 4 - Lui : 1 -- Total : 5\n",
        "begin", "discs 6", "end",
        "begin", "indicator black", "end",
        "say Toi : 3 - Lui : 3 -- Total : 6\n",
    };
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(game.Record().hints, 0);
    EXPECT_EQ(game.Context().level, -1);
}

// Presses on the grid's outer lines name no square, although the squares
// beside them, (1,4) and (5,1), are legal for black.
TEST(Flipora4Game, PressesOnTheOuterLinesAreIgnored) {
    const char* const rows[8] = {"........", "....O...", "....X...", ".OX.....",
                                 "........", "........", "........", "........"};
    RecordingView view;
    Game game(view);
    game.State() = StateFromText(rows, 3);
    game.SetSideToMove(BlackDisc);
    view.PressPixel(50, 4 * 50 + 25);   // left line beside (1,4)
    view.PressPixel(5 * 50 + 25, 50);   // top line above (5,1)
    view.PressPixel(450, 4 * 50 + 25);  // right line
    view.PressPixel(4 * 50 + 25, 450);  // bottom line
    view.PressPixel(51, 4 * 50 + 25);   // (1,4) itself
    try {
        game.Play();
    } catch (const std::runtime_error&) {
        // The game went on to the person's next turn.
    }
    // Five presses, and only the last one played: (1,4) turning (2,4).
    const Lines start(view.log.begin(), view.log.begin() + 9);
    EXPECT_EQ(start, (Lines{"say Toi : 2 - Lui : 2 -- Total : 4\n", "press", "press", "press", "press", "press",
                            "begin", "discs 5", "end"}));
    EXPECT_EQ(game.State().At(1, 4), BlackDisc);
    EXPECT_EQ(game.State().At(5, 1), Empty);
}

// With hints on, the old side's dots are wiped after each move and the next
// side's drawn, the computer's included.
TEST(Flipora4Game, HintsFollowTheSideToMove) {
    RecordingView view;
    Game game(view);
    game.Start();
    view.PressPixel(550, 425);
    view.PressSquare(4, 3);
    EXPECT_THROW(game.Play(), std::runtime_error);
    EXPECT_EQ(view.Lines("red dots"), (Lines{"red dots 3,4 4,3 5,6 6,5", "red dots 3,3 3,5 5,3", view.Lines("red dots")[2]}));
    EXPECT_EQ(view.Lines("green dots"), (Lines{"green dots 3,4 4,3 5,6 6,5", "green dots 3,3 3,5 5,3"}));
}

// The person has no square: "Les blancs rejouent." and the computer moves
// again; then nobody can move and the game says its verdict.
TEST(Flipora4Game, ThePersonPassesAndTheGameEnds) {
    const char* const rows[8] = {"XXOXXOOO", "OOOOOOOO", "OXOOOOOO", "XXXOOXXO",
                                 "OOOXOXX.", "OOOXXXXO", "OOOOX.OO", "OOOOOOXO"};
    RecordingView view;
    Game game(view);
    game.State() = StateFromText(rows, 3);
    game.SetSideToMove(WhiteDisc);
    game.Play();
    EXPECT_TRUE(view.presses.empty());
    const Lines said = view.Lines("say ");
    ASSERT_EQ(said.size(), 5u);
    EXPECT_EQ(said[1], "say Les blancs rejouent.\n");
    const GameState& s = game.State();
    EXPECT_EQ(s.counts[2], 64);
    EXPECT_EQ(said[3], "say " + CountsLine(s.counts[1], s.counts[0], 64));
    EXPECT_EQ(said[4], "say Tu as perdu !\n");
    EXPECT_EQ(game.Context().level, -1);
}

TEST(Flipora4Game, TheVerdictFollowsTheCounts) {
    struct Case {
        const char* rows[8];
        const char* verdict;
    };
    // Black has the last square, (8,8), and turns (7,8) with it; the board is full.
    const Case cases[] = {
        {{"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOXX", "OOOOOXO."},
         "say Tu as perdu !\n"},
        {{"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOXX", "OOOOOXO."},
         "say EgalitÈ !\n"},
        {{"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OOOOOOOO", "OOOOOOOO", "OOOOOOXX", "OOOOOXO."},
         "say Tu as gagnÈ !\n"},
    };
    for (const Case& c : cases) {
        RecordingView view;
        Game game(view);
        game.State() = StateFromText(c.rows, 3);
        game.SetSideToMove(BlackDisc);
        view.PressSquare(8, 8);
        game.Play();
        EXPECT_EQ(game.State().counts[2], 64);
        EXPECT_EQ(view.log.back(), c.verdict);
    }
}

}  // namespace
}  // namespace flipora4
