// The language: command words and their synonyms, arguments, blocks, LOOP and procedures.
#include <gtest/gtest.h>

#include "turtle_run.h"

namespace {

struct Place {
    double x, y, heading;  // heading reduced to 0..360
};

// Positions come from cos and sin, so they are compared within 1e-9: cos of 90 degrees is about
// 6e-17, not 0.
void ExpectPlace(const TurtleRun& run, Place expected, const std::string& text) {
    EXPECT_NEAR(run.turtle.X(), expected.x, 1e-9) << text;
    EXPECT_NEAR(run.turtle.Y(), expected.y, 1e-9) << text;
    EXPECT_NEAR(run.Heading360(), expected.heading, 1e-9) << text;
}

}  // namespace

TEST(Turtle2Language, EveryCommandWordAndSynonymMovesTheTurtle) {
    // The turtle starts at (350, 350) heading 90 with y downwards, so AV 10 ends at y 340. AV 2.9
    // truncates to 2 steps, and AV -5 and AV 0.5 to none. TD subtracts (90 - 30 = 60), TG adds,
    // and FCAP n sets 90 + n. Steps counts drawn steps only: after LC the turtle still reaches y
    // 340 with 0 steps.
    const struct {
        const char* text;
        Place place;
        int steps;
    } cases[] = {
        {"AV 10", {350, 340, 90}, 10},        {"AVANCE 10", {350, 340, 90}, 10},
        {"VA 10", {350, 340, 90}, 10},        {"AV 2.9", {350, 348, 90}, 2},
        {"AV -5", {350, 350, 90}, 0},         {"AV 0.5", {350, 350, 90}, 0},
        {"TD 30", {350, 350, 60}, 0},         {"TOURNEDROITE 30", {350, 350, 60}, 0},
        {"TOURNE_DROITE 30", {350, 350, 60}, 0}, {"DROITE 30", {350, 350, 60}, 0},
        {"DR 30", {350, 350, 60}, 0},         {"TD 0.5", {350, 350, 89.5}, 0},
        {"TG 30", {350, 350, 120}, 0},        {"TOURNEGAUCHE 30", {350, 350, 120}, 0},
        {"TOURNE_GAUCHE 30", {350, 350, 120}, 0}, {"GAUCHE 30", {350, 350, 120}, 0},
        {"GA 30", {350, 350, 120}, 0},        {"REC 10", {350, 360, 90}, 10},
        {"RECULE 10", {350, 360, 90}, 10},    {"RE 10", {350, 360, 90}, 10},
        {"FPOS [ 100 200 ]", {100, 200, 90}, 0}, {"FIXEXY [ 100 200 ]", {100, 200, 90}, 0},
        {"FCAP 0", {350, 350, 90}, 0},        {"FCAP 90", {350, 350, 180}, 0},
        {"FIXECAP 90", {350, 350, 180}, 0},   {"FIXCAP -90", {350, 350, 0}, 0},
        {"FCAP 90 AV 10", {340, 350, 180}, 10}, {"TD 90 AV 10", {360, 350, 0}, 10},
        {"LC AV 10", {350, 340, 90}, 0},      {"LEVECRAYON AV 10", {350, 340, 90}, 0},
        {"LEVE_CRAYON AV 10", {350, 340, 90}, 0}, {"MARCHER AV 10", {350, 340, 90}, 0},
        {"LEVEPLUME AV 10", {350, 340, 90}, 0}, {"LP AV 10", {350, 340, 90}, 0},
        {"LC BC AV 10", {350, 340, 90}, 10},  {"LC BAISSECRAYON AV 10", {350, 340, 90}, 10},
        {"LC BAISSE_CRAYON AV 10", {350, 340, 90}, 10}, {"LC DESSINER AV 10", {350, 340, 90}, 10},
        {"LC BAISSEPLUME AV 10", {350, 340, 90}, 10}, {"LC BP AV 10", {350, 340, 90}, 10},
    };
    for (const auto& c : cases) {
        TurtleRun run(c.text);
        EXPECT_EQ(run.Messages(), "") << c.text;
        ExpectPlace(run, c.place, c.text);
        EXPECT_EQ(run.Steps(), c.steps) << c.text;
    }
}

TEST(Turtle2Language, ClearWordsClearTheWindow) {
    for (const char* word : {"VE", "VIDEECRAN", "VIDE_ECRAN", "NETTOIE"}) {
        TurtleRun run(std::string("AV 1 ") + word);
        EXPECT_EQ(run.Messages(), "") << word;
        ASSERT_GE(run.canvas.log.size(), 2u);
        // The clear comes second to last because the final put of the picture follows it.
        EXPECT_EQ(run.canvas.log[run.canvas.log.size() - 2], "clear") << word;
    }
}

TEST(Turtle2Language, PenColoursByNumberModuloEight) {
    // FCC 1.9 truncates to 1 and -0.5 to 0. -8 % 8 is 0, black. -3 % 8 is -3, so the pen keeps its
    // starting blue. 99999999999 is held at INT_MAX, 2147483647, whose remainder by 8 is 7, white.
    const struct {
        const char* text;
        TurtleColour colour;
    } cases[] = {
        {"FCC 0", kPenBlack},   {"FCC 1", kPenRed},      {"FCC 2", kPenGreen},  {"FCC 3", kPenYellow},
        {"FCC 4", kPenBlue},    {"FCC 5", kPenMagenta},  {"FCC 6", kPenCyan},   {"FCC 7", kPenWhite},
        {"FCC 9", kPenRed},     {"FCC 15", kPenWhite},   {"FCC -8", kPenBlack}, {"FCC 1.9", kPenRed},
        {"FCC -0.5", kPenBlack}, {"COULEUR 2", kPenGreen}, {"COULEUR_CRAYON 6", kPenCyan},
        // A negative remainder leaves the pen as it was.
        {"FCC -3", kPenBlue},   {"FCC 1 FCC -1", kPenRed}, {"FCC 99999999999", kPenWhite},
    };
    for (const auto& c : cases) {
        // AV 1 draws exactly one line, whose colour is the pen's.
        TurtleRun run(std::string(c.text) + " AV 1");
        EXPECT_EQ(run.Messages(), "") << c.text;
        ASSERT_EQ(run.canvas.lines.size(), 1u) << c.text;
        EXPECT_EQ(run.canvas.lines[0].colour, c.colour) << c.text;
    }
}

TEST(Turtle2Language, WordsAreComparedWithTheirCase) {
    // Lower or mixed case words are unknown: each text ends with kErrorLine, after at most the 3
    // steps of "AV 3" before "td". A lone "[" and FIN outside a procedure are errors as well.
    for (const char* text : {"av 10", "Av 10", "AV 3 td 90", "repete 2 [ AV 1 ]", "[ AV 1 ]", "FIN"}) {
        TurtleRun run(text);
        EXPECT_EQ(run.Messages(), kErrorLine) << text;
        EXPECT_LE(run.Steps(), 3) << text;
    }
}

TEST(Turtle2Language, ArgumentsAreDecimalRealsOrLoop) {
    // AV 12abc reads 12, since reading stops at "a". 1e2 reads 1 because exponents are not taken.
    // .9 truncates to 0 steps and 3. gives 3. LOOP outside a block and a word that is no number
    // both read 0, with no error line.
    const struct {
        const char* text;
        int steps;
    } cases[] = {
        {"AV 12abc", 12}, {"AV abc", 0}, {"AV 1e2", 1}, {"AV +3", 3}, {"AV .9", 0}, {"AV 3.", 3},
        {"AV LOOP", 0},   {"AV loop", 0},
    };
    for (const auto& c : cases) {
        TurtleRun run(c.text);
        EXPECT_EQ(run.Messages(), "") << c.text;
        EXPECT_EQ(run.Steps(), c.steps) << c.text;
    }
}

TEST(Turtle2Language, TheSquareComesBackToItsStart) {
    TurtleRun run("REPETE 4 [ AV 100 TD 90 ]");
    EXPECT_EQ(run.Messages(), "");
    // TD 90 four times leaves heading 90 - 360 = -270, which reduces to 90.
    ExpectPlace(run, {350, 350, 90}, "square");
    EXPECT_EQ(run.Steps(), 400);
    for (const RecordedLine& line : run.canvas.lines) {
        // On the way back left x can land just below 350, and the int cast cuts it to 349.
        EXPECT_TRUE(line.x1 >= 349 && line.x1 <= 450 && line.y1 >= 250 && line.y1 <= 350);
        EXPECT_EQ(line.colour, kPenBlue);
    }
}

TEST(Turtle2Language, LoopIsTheInnermostPassNumber) {
    const struct {
        const char* text;
        Place place;
    } cases[] = {
        // 1 up, 2 right, 3 down.
        {"REPETE 3 [ AV LOOP TD 90 ]", {352, 352, 180}},
        // After an inner block, the outer block's pass again: 1 up, then 2 right.
        {"REPETE 2 [ REPETE 3 [ TD 0 ] AV LOOP TD 90 ]", {352, 349, 270}},
        {"REPETE 2 [ REPETE 3 [ REPETE 4 [ ] ] AV LOOP TD 90 ]", {352, 349, 270}},
        // Outside every block LOOP is 0, also after a block.
        {"AV LOOP", {350, 350, 90}},
        {"REPETE 5 [ TD 0 ] AV LOOP", {350, 350, 90}},
        // A procedure sees its caller's pass: 1 + 2 + 3 up.
        {"POUR P AV LOOP FIN REPETE 3 [ P ]", {350, 344, 90}},
        {"POUR P AV LOOP FIN P", {350, 350, 90}},
        // A lone "]" sets LOOP to 0 for the rest of the pass.
        {"POUR P ] AV LOOP FIN REPETE 3 [ P ]", {350, 350, 90}},
        {"REPETE 3 [ AV LOOP ]", {350, 344, 90}},
    };
    for (const auto& c : cases) {
        TurtleRun run(c.text);
        EXPECT_EQ(run.Messages(), "") << c.text;
        ExpectPlace(run, c.place, c.text);
    }
}

TEST(Turtle2Language, ACountBelowOneLeavesTheBlockToBeReadAsOrdinaryWords) {
    // Each count truncates to 0 or less, so no pass repeats: AV 10 runs once, 10 steps, with no
    // error line.
    for (const char* text : {"REPETE 0 [ AV 10 ]", "REPETE -3 [ AV 10 ]", "REPETE 0.9 [ AV 10 ]"}) {
        TurtleRun run(text);
        EXPECT_EQ(run.Messages(), "") << text;
        EXPECT_EQ(run.Steps(), 10) << text;
    }
}

TEST(Turtle2Language, RepeatWithoutItsBracketStops) {
    // AV where "[" should be stops the run before anything is drawn, so neither AV 10 nor AV 5
    // runs.
    TurtleRun run("REPETE 2 AV 10 ] AV 5");
    EXPECT_EQ(run.Messages(), kErrorLine);
    EXPECT_EQ(run.Steps(), 0);
}

TEST(Turtle2Language, ProceduresAreCalledAfterTheirDefinitionOnly) {
    // CARRE before its POUR is an unknown word: the run stops at once, and the CARRE after the
    // definition never draws.
    TurtleRun before("CARRE POUR CARRE REPETE 4 [ AV 50 TD 90 ] FIN CARRE");
    EXPECT_EQ(before.Messages(), kErrorLine);
    EXPECT_EQ(before.Steps(), 0);

    TurtleRun after("POUR CARRE REPETE 4 [ AV 50 TD 90 ] FIN CARRE");
    EXPECT_EQ(after.Messages(), "");
    // Defined first, the square draws 4 x 50 = 200 steps and returns to its start.
    EXPECT_EQ(after.Steps(), 200);
    ExpectPlace(after, {350, 350, 90}, "square procedure");

    TurtleRun none("POUR CARRE AV 5 FIN TRIANGLE AV 5");
    // A definition makes only its own name known: TRIANGLE is an error, met before AV 5 could
    // draw.
    EXPECT_EQ(none.Messages(), kErrorLine);
    EXPECT_EQ(none.Steps(), 0);
}

TEST(Turtle2Language, EveryProcedureOfTheCalledNameRuns) {
    // Both definitions of P run in order: AV 1 takes y to 349, then TD 90 turns to heading 0 and
    // AV 2 takes x to 352, 3 steps in all; Q is never called.
    TurtleRun run("POUR P AV 1 FIN POUR Q AV 100 FIN POUR P TD 90 AV 2 FIN P");
    EXPECT_EQ(run.Messages(), "");
    ExpectPlace(run, {352, 349, 0}, "two procedures P");
    EXPECT_EQ(run.Steps(), 3);
}

TEST(Turtle2Language, ProceduresCallProceduresInBlocks) {
    // Three squares of four 10-step sides make 120 steps. The turns add to 3 x (4 x 90 + 120) =
    // 1440 degrees, four whole turns, which brings the heading back to 90.
    TurtleRun run("POUR COTE AV 10 TD 90 FIN POUR CARRE REPETE 4 [ COTE ] FIN REPETE 3 [ CARRE TD 120 ]");
    EXPECT_EQ(run.Messages(), "");
    EXPECT_EQ(run.Steps(), 120);
    ExpectPlace(run, {350, 350, 90}, "three squares");
}

TEST(Turtle2Language, PositionForms) {
    // The opening word may be "[" or "(". After "(" the closing word must be "]", and with no
    // bracket the run stops. Borders 0 and 700 lie inside, while 701, -1 and -0.5 give
    // kOutsideLine and leave the turtle at (350, 350).
    const struct {
        const char* text;
        const std::string& messages;
        Place place;
    } cases[] = {
        {"FPOS [ 100 200 ]", "", {100, 200, 90}},
        {"FPOS ( 100 200 ]", "", {100, 200, 90}},
        // After "[", the closing word is not examined.
        {"FPOS [ 100 200 ) AV 5", "", {100, 195, 90}},
        {"FPOS [ 0 0 ]", "", {0, 0, 90}},
        {"FPOS [ 700 700 ]", "", {700, 700, 90}},
        {"FPOS [ 12.5 LOOP ]", "", {12.5, 0, 90}},
        {"FPOS 100 200 ]", kErrorLine, {350, 350, 90}},
        {"FPOS 100 200 ] AV 5", kErrorLine, {350, 350, 90}},
        {"FPOS ( 100 200 ) AV 5", kErrorLine, {350, 350, 90}},
        {"FPOS [ 701 200 ] AV 5", kOutsideLine, {350, 350, 90}},
        {"FPOS [ 100 -0.5 ] AV 5", kOutsideLine, {350, 350, 90}},
        {"FPOS [ -1 200 ]", kOutsideLine, {350, 350, 90}},
        {"FPOS [ 100 701 ]", kOutsideLine, {350, 350, 90}},
    };
    for (const auto& c : cases) {
        TurtleRun run(c.text);
        EXPECT_EQ(run.Messages(), c.messages) << c.text;
        ExpectPlace(run, c.place, c.text);
    }
}

TEST(Turtle2Language, APositionJumpDrawsNoLineAndBlinksThePicture) {
    // The corner is (100 - 32, 200 - 32) = (68, 168): the jump blinks the picture (put, pause,
    // put) and the end puts it once more; no line is drawn.
    TurtleRun run("FPOS [ 100 200 ]");
    EXPECT_EQ(run.canvas.log,
              (std::vector<std::string>{"put 68 168", "pause 5", "put 68 168", "put 68 168"}));
}

TEST(Turtle2Language, LeavingTheWindowStopsTheRun) {
    // The check comes before each step: from x = 0 one more step is made.
    TurtleRun edge("FPOS [ 0 350 ] FCAP 90 AV 5 AV 10");
    EXPECT_EQ(edge.Messages(), kOutsideLine);
    EXPECT_EQ(edge.Steps(), 1);
    EXPECT_NEAR(edge.turtle.X(), -1.0, 1e-9);

    // A count far beyond int is held at its limit; the window still stops the walk.
    TurtleRun far("AV 99999999999999999999 AV 5");
    EXPECT_EQ(far.Messages(), kOutsideLine);
    // 351 steps up from y 350: the checks pass down to y = 0, and the step from there to y = -1 is
    // the 351st.
    EXPECT_EQ(far.Steps(), 351);
    TurtleRun farBlock("REPETE 99999999999 [ AV 1 ] AV 5");
    EXPECT_EQ(farBlock.Messages(), kOutsideLine);
    EXPECT_EQ(farBlock.Steps(), 351);

    // A heading grown past every number leads nowhere: no line is drawn to it.
    const std::string huge = "1" + std::string(308, '0');
    // Each turn subtracts 1e308, and the second takes the heading to minus infinity. cos then
    // gives NaN, and Forward stops before its first step.
    TurtleRun endless("TD " + huge + " TD " + huge + " AV 5");
    EXPECT_EQ(endless.Messages(), kOutsideLine);
    EXPECT_EQ(endless.Steps(), 0);
}

TEST(Turtle2Language, AnErrorInsideAProcedureStopsEverything) {
    // P draws its first AV 1 then meets X: the error ends P, the REPETE and the AV 5, leaving 1
    // step.
    TurtleRun run("POUR P AV 1 X AV 1 FIN REPETE 3 [ P ] AV 5");
    EXPECT_EQ(run.Messages(), kErrorLine);
    EXPECT_EQ(run.Steps(), 1);
}

TEST(Turtle2Language, WordsEndingTooEarlyAreNeverReadPast) {
    for (const char* text : {"AV", "TD", "TG", "REC", "FCAP", "FCC", "REPETE", "REPETE 2", "REPETE 2 [",
                             "REPETE 2 [ AV 1", "REPETE 2 [ AV", "REPETE 2 [ REPETE 2 [ AV 1 ]", "POUR",
                             "POUR P", "POUR P AV 1", "POUR P AV 1 FIN REPETE 2 [ P", "FPOS", "FPOS [",
                             "FPOS [ 100", "FPOS [ 100 200", "FPOS 100 200", "FPOS ( 100 200",
                             // "POUR FIN" makes a procedure named FIN with no closing "FIN".
                             "POUR FIN FIN", "POUR FIN AV 1 FIN",
                             // A procedure's own FIN ends it: a definition inside uses it up.
                             "POUR P POUR Q AV 1 FIN P"}) {
        TurtleRun run(text);
        EXPECT_EQ(run.Messages(), kErrorLine) << text;
        EXPECT_LE(run.Steps(), 2) << text;
    }
}

TEST(Turtle2Language, AtMostTwentyProcedures) {
    std::string twenty;
    for (int i = 1; i <= kMaxProcedures; ++i) twenty += "POUR P" + std::to_string(i) + " AV 1 FIN ";
    TurtleRun full(twenty + "P1 P20");
    EXPECT_EQ(full.Messages(), "");
    EXPECT_EQ(full.Steps(), 2);

    // One definition past the limit stops the run at once: P1 never draws.
    TurtleRun over(twenty + "POUR P21 AV 1 FIN P1");
    EXPECT_EQ(over.Messages(), kErrorLine);
    EXPECT_EQ(over.Steps(), 0);
}

// Also run in the sanitizer build, where a stack overflow would show.
TEST(Turtle2Language, NestingIsBounded) {
    // Endless recursion, whether direct, mutual or through a block, stops with the error line and
    // 0 steps. This holds even where an AV 0 TD 1 comes before the call or an AV 1 comes after it.
    const struct {
        std::string text;
        const std::string& messages;
        int steps;
    } cases[] = {
        {"POUR P P FIN P", kErrorLine, 0},
        {"POUR P AV 0 TD 1 P FIN P AV 5", kErrorLine, 0},
        {"POUR A B FIN POUR B A FIN A", kErrorLine, 0},
        {"POUR P REPETE 1 [ P ] FIN P", kErrorLine, 0},
        {"POUR P REPETE 2 [ P AV 1 ] FIN P", kErrorLine, 0},
    };
    for (const auto& c : cases) {
        TurtleRun run(c.text);
        EXPECT_EQ(run.Messages(), c.messages) << c.text;
        EXPECT_EQ(run.Steps(), c.steps) << c.text;
    }

    // Blocks nested exactly as deep as allowed run; one more level stops.
    auto nested = [](int depth) {
        Words words;
        // Each level is REPETE 1 [, so the innermost pass number is 1 and AV LOOP draws one step.
        for (int i = 0; i < depth; ++i) words.insert(words.end(), {"REPETE", "1", "["});
        words.insert(words.end(), {"AV", "LOOP"});
        for (int i = 0; i < depth; ++i) words.push_back("]");
        return words;
    };
    TurtleRun deepest(nested(kMaxNesting));
    EXPECT_EQ(deepest.Messages(), "");
    EXPECT_EQ(deepest.Steps(), 1);
    TurtleRun tooDeep(nested(kMaxNesting + 1));
    EXPECT_EQ(tooDeep.Messages(), kErrorLine);
    EXPECT_EQ(tooDeep.Steps(), 0);
}

TEST(Turtle2Language, TheEndLeavesThePictureWhereTheTurtleStands) {
    // A blank line and "FIN DE DESSIN" end the run. The last log entry puts the picture at the
    // turtle less 32: (350, 250) gives 318 218.
    TurtleRun run("AV 100");
    EXPECT_EQ(run.printed, "\nFIN DE DESSIN\n");
    ASSERT_FALSE(run.canvas.log.empty());
    EXPECT_EQ(run.canvas.log.back(), "put 318 218");

    // With no words only that final put is logged, at 350 - 32 = 318 on both axes.
    TurtleRun empty(Words{});
    EXPECT_EQ(empty.printed, "\nFIN DE DESSIN\n");
    EXPECT_EQ(empty.canvas.log, (std::vector<std::string>{"put 318 318"}));

    TurtleRun stopped("AV 3 X AV 3");
    // The error line comes first; the picture still goes where the turtle stopped, y 347 giving
    // 315.
    EXPECT_EQ(stopped.printed, "Erreur dans le commande!!\n\nFIN DE DESSIN\n");
    EXPECT_EQ(stopped.canvas.log.back(), "put 318 315");
}
