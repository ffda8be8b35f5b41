// The language: lines, keywords and their synonyms, arguments, pauses.
#include "interpreter_fixture.h"

#include <cmath>

using Steps = std::vector<int>;

// "a " yields a trailing empty word, so a line ending in a blank has one word more than it shows.
TEST(Turtle1Words, ExtractsWordsLikeAStream) {
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"", {""}},
        {"   ", {""}},
        {"a", {"a"}},
        {"  a", {"a"}},
        {"a b", {"a", "b"}},
        {"a ", {"a", ""}},
        {"av\tx  50 x", {"av", "x", "50", "x"}},
        {"repete 4 { av x 5 x }", {"repete", "4", "{", "av", "x", "5", "x", "}"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitWords(c.line), c.words) << '"' << c.line << '"';
}

// Lines of at most one word are skipped: blank, unknown, starting with "#" or a value function.
// "foo " splits into {"foo", ""}, so it stops like "foo bar". "loop x" stops because loop is no
// command.
TEST_F(Turtle1Interpreter, EmptyLinesAndLoneWordsAreSkippedButTwoWordsStop) {
    EXPECT_EQ(StopMessage(std::vector<std::string>{"", "   ", "foo", "#commentaire", "dcap"}), "");
    EXPECT_TRUE(screen.log.empty());
    for (const char* line : {"foo bar", "foo ", "loop x"}) {
        int code = -1;
        EXPECT_EQ(StopMessage(line, &code), "probleme: je ne reconnais pas la fonction") << line;
        EXPECT_EQ(code, 0);
    }
}

// Words after the first command's closing x are ignored, so the td never runs.
TEST_F(Turtle1Interpreter, OnlyTheFirstCommandOfALineRuns) {
    Run("avance x 50 x tournedroite x 90 x");
    EXPECT_EQ(turtle.Heading(), -90);
    EXPECT_EQ(VerticalSteps(), (Steps{50}));
}

// Heading -90 points up, so av lowers y and rec raises it. td adds to the heading and tg
// subtracts. A fractional distance is kept (287.5), while a turn of 22.9 acts as 22, giving -68.
TEST_F(Turtle1Interpreter, EveryKeywordAndSynonymDrivesTheTurtle) {
    struct Case {
        const char* line;
        double x, y;
        int heading;
    };
    const Case cases[] = {
        {"avance x 10 x", 150, 290, -90},       {"av x 10 x", 150, 290, -90},
        {"recule x 10 x", 150, 310, -90},       {"rec x 10 x", 150, 310, -90},
        {"tournedroite x 30 x", 150, 300, -60}, {"td x 30 x", 150, 300, -60},
        {"droite x 30 x", 150, 300, -60},       {"tournegauche x 30 x", 150, 300, -120},
        {"tg x 30 x", 150, 300, -120},          {"gauche x 30 x", 150, 300, -120},
        {"fposition x 10 20 x", 10, 20, -90},   {"fpos x 10.5 20 x", 10.5, 20, -90},
        {"fangle x 45 x", 150, 300, 45},        {"fcap x 45 x", 150, 300, 45},
        {"av x 12.5 x", 150, 287.5, -90},       {"td x 22.9 x", 150, 300, -68},
    };
    for (const Case& c : cases) {
        RecordingScreen caseScreen;
        Turtle caseTurtle(caseScreen, {150.0, 300.0}, -90, true, 1, true, kTurtleGreen);
        // A fresh screen and turtle per case, so positions do not carry over.
        RunLine(caseTurtle, c.line, kFileSpeed, procedures);
        EXPECT_NEAR(caseTurtle.X(), c.x, 1e-9) << c.line;
        EXPECT_NEAR(caseTurtle.Y(), c.y, 1e-9) << c.line;
        EXPECT_EQ(caseTurtle.Heading(), c.heading) << c.line;
    }
}

TEST_F(Turtle1Interpreter, PenVisibilityColourClearAndPauseCommands) {
    struct Case {
        const char* line;
        bool penDown, visible;
        const char* logged;
    };
    const Case cases[] = {
        {"levecrayon", false, false, nullptr}, {"lc", false, false, nullptr},
        {"montretortue", true, true, nullptr}, {"mt", true, true, nullptr},
        {"videecran", true, false, "clear"},   {"ve", true, false, "clear"},
        {"pause", true, false, "click"},
    };
    for (const Case& c : cases) {
        // SetUp is called again to reset the counters and the random source and to hide the turtle
        // before each case.
        SetUp();
        screen.Forget();
        turtle.PenDown();
        turtle.Hide();
        Run(c.line);
        EXPECT_EQ(turtle.IsPenDown(), c.penDown) << c.line;
        EXPECT_EQ(turtle.IsVisible(), c.visible) << c.line;
        EXPECT_EQ(screen.log, c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{}) << c.line;
    }
    turtle.PenUp();
    turtle.Show();
    Run(std::vector<std::string>{"baissecrayon", "cachetortue"});
    EXPECT_TRUE(turtle.IsPenDown());
    EXPECT_FALSE(turtle.IsVisible());
    // Of mt and ct on the same run, the later one decides: the turtle ends hidden.
    Run(std::vector<std::string>{"bc", "mt", "ct"});
    EXPECT_FALSE(turtle.IsVisible());

    // Colour names match in any letter case, and numbers count into the same six-colour table. 4
    // is the fourth colour, black.
    for (const char* line : {"fcouleur x rouge x", "fcc x Jaune x", "fcc x BLEU x", "fcc x 4 x"}) Run(line);
    EXPECT_EQ(turtle.Colour(), kTurtleBlack);
    Run("fcc x jaune x");
    EXPECT_EQ(turtle.Colour(), kTurtleYellow);
}

// 4 passes of 2 commands give 8 pauses, and the three lines add 3. At 20 ms each that is 220 ms.
// The heading goes -90 + 4 * 90 = 270 and is not wrapped back.
TEST_F(Turtle1Interpreter, EachLineAndEachCommandOfABlockIsFollowedByAPause) {
    Run(std::vector<std::string>{"repete 4 { av x 50 x td x 90 x }", "", "foo"});
    // Eight commands in the block, then one pause per line.
    EXPECT_EQ(screen.pauseCount, 8 + 3);
    EXPECT_EQ(screen.pausedMs, 20 * (8 + 3));
    ASSERT_EQ(screen.lines.size(), 4u);
    EXPECT_EQ(turtle.Heading(), 270);
    EXPECT_NEAR(turtle.X(), 150.0, 1e-9);
    EXPECT_NEAR(turtle.Y(), 300.0, 1e-9);
}

// The closing x may be left off when the argument ends the line.
TEST_F(Turtle1Interpreter, TrailingSeparatorMayBeMissingAtTheEndOfALine) {
    Run("av x 50");
    EXPECT_EQ(VerticalSteps(), (Steps{50}));
}

TEST_F(Turtle1Interpreter, HeadingValueReadsTheTurtlesHeading) {
    Run(std::vector<std::string>{"td x dangle x", "tg x dcap x", "fcap x dcap x"});
    EXPECT_EQ(turtle.Heading(), 0);  // -90 + -90, then -180 - -180
}

// A missing-argument message names the keyword as written (av or avance). Colours 0 and 7 fall
// outside the six numbered colours.
TEST_F(Turtle1Interpreter, WrongArgumentsStopWithAClearMessage) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"av", "probleme: il manque un argument a l'instruction av"},
        {"avance x", "probleme: il manque un argument a l'instruction avance"},
        {"fpos x 10", "probleme: il manque un argument a l'instruction fpos"},
        {"fcc x", "probleme: il manque un argument a l'instruction fcc"},
        {"td x", "probleme: il manque un argument a l'instruction td"},
        {"repete", "probleme: il manque un argument a l'instruction repete"},
        {"av x cinquante x", "probleme: ce n'est pas un nombre: cinquante"},
        {"repete beaucoup { av x 1 x }", "probleme: ce n'est pas un nombre: beaucoup"},
        {"fcc x violet x", "probleme: je ne connais pas la couleur violet"},
        {"fcc x 7 x", "probleme: je ne connais pas la couleur 7"},
        {"fcc x 0 x", "probleme: je ne connais pas la couleur 0"},
    };
    for (const auto& c : cases) {
        int code = -1;
        EXPECT_EQ(StopMessage(c.line, &code), c.message) << c.line;
        EXPECT_EQ(code, 0) << c.line;
    }
}
