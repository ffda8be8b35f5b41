// Repeat blocks, the loop counter and procedures.
#include "interpreter_fixture.h"

using Steps = std::vector<int>;

// The outer block runs twice and the inner one three times. The inner av reads the inner pass (0,
// 1, 2) on each outer pass. The td after the inner block reads the outer pass, 0 then 1, so the
// heading ends at -90 + 0 + 1.
TEST_F(Turtle1Interpreter, NestedBlocksCountTheirPassesFromZero) {
    Run("repete 2 { repete 3 { av x loop x } td x loop x }");
    EXPECT_EQ(VerticalSteps(), (Steps{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(turtle.Heading(), -90 + 0 + 1);
    // SetUp resets TheLoopCounters, so 0 is the counter as it stood before the outer block began.
    EXPECT_EQ(TheLoopCounters().current, 0) << "the counter is back to its value outside the blocks";
}

TEST_F(Turtle1Interpreter, RepAndRepeteOpenNestedBlocksAlike) {
    // The three lines cover each pairing of the two keywords as outer and inner block. All must
    // give two steps of 1, then one step of 10, on each outer pass.
    for (const char* line : {"repete 2 { rep 2 { av x 1 x } av x 10 x }", "rep 2 { repete 2 { av x 1 x } av x 10 x }",
                             "rep 2 { rep 2 { av x 1 x } av x 10 x }"}) {
        // Called before each run, so the steps compared below belong to this line alone.
        screen.Forget();
        Run(line);
        EXPECT_EQ(VerticalSteps(), (Steps{1, 1, 10, 1, 1, 10})) << line;
    }
}

// Repeat is called directly with a word index. The words are repete(0) N(1) {(2) av(3) x(4) 1(5)
// x(6) }(7) td(8), so the index it leaves tells where reading resumes.
TEST_F(Turtle1Interpreter, RepeatLeavesThePositionAfterItsBlockWhateverTheCount) {
    const Words words = SplitWords("repete N { av x 1 x } td x 5 x");
    for (const char* count : {"3", "1", "0", "-2"}) {
        screen.Forget();
        Words line = words;
        // Index 1 holds the N placeholder, replaced by each count in turn.
        line[1] = count;
        int position = 0;
        Repeat(turtle, line, position, kFileSpeed, procedures);
        // Index 8 is "td", the first word after "}". It is reached for every count, including 0
        // and -2, where the block never runs.
        EXPECT_EQ(position, 8) << "count " << count;
        // Each pass draws one line. Counts 3 and 1 give that many lines, while 0 and -2 give none;
        // std::max turns atoi's -2 into 0.
        EXPECT_EQ(static_cast<int>(screen.lines.size()), std::max(0, std::atoi(count))) << "count " << count;
        // One pause follows each command of each pass, so the pause count equals the line count
        // here.
        EXPECT_EQ(screen.pauseCount, std::max(0, std::atoi(count))) << "count " << count;
    }
}

// The count is given by hasard, which spans several words. The block still opens at the "{" after
// its "]" and runs three passes of one step each.
TEST_F(Turtle1Interpreter, CountAndBoundsMayComeFromValueFunctions) {
    randomNumbers = {1};
    Run("repete hasard [ 2 4 ] { av x 1 x }");  // 2 + 1 % 3 = 3 passes; "{" is the separator
    EXPECT_EQ(VerticalSteps(), (Steps{1, 1, 1}));
}

// Before each of 51 pushes, current is set to 1..51. The pops bring back 51, 50, ... down to 2 in
// the first 50 pops. On the 51st pop current stays 2, because the value 1 was never kept.
TEST_F(Turtle1Interpreter, LoopCounterStackKeepsFiftyLevels) {
    LoopCounters counters;
    for (int level = 1; level <= 51; ++level) {
        counters.current = level;
        counters.Push();
    }
    std::vector<int> popped;
    for (int level = 0; level < 51; ++level) {
        counters.Pop();
        popped.push_back(counters.current);
    }
    EXPECT_EQ(popped[0], 51);
    EXPECT_EQ(popped[49], 2);
    EXPECT_EQ(popped[50], 2) << "the outermost saved counter was dropped by the 51st push";
}

TEST_F(Turtle1Interpreter, UnfinishedBlocksStopWithAClearMessage) {
    for (const char* line : {"repete 2 { av x 1 x", "repete 2 { repete 2 { av x 1 x }", "repete 2", "rep 0 {"}) {
        int code = -1;
        EXPECT_EQ(StopMessage(line, &code), "probleme: il manque } a la fin du bloc de repete") << line;
        EXPECT_EQ(code, 0);
    }
    // Checked after all four lines: no av inside an unclosed block drew anything, not even the
    // closed inner block of the second line.
    EXPECT_TRUE(screen.lines.empty()) << "nothing of a block runs before its end is found";
    // With the block closed, an unknown word inside it gives the unknown-function message instead.
    EXPECT_EQ(StopMessage("repete 2 { av x 1 x foo }"), "probleme: je ne reconnais pas la fonction");
}

// The cases follow three rules. With no bound the result is r % 32767. With one bound n it is r %
// (n + 1), e.g. 13 % 6 = 1. With bounds a b it is a + r % (b - a + 1), e.g. -3 + 2 % 3 = -1 and 3
// + 12345 % 1 = 3.
TEST_F(Turtle1Interpreter, RandomValuesFollowTheNumberOfBounds) {
    const struct {
        const char* line;
        int random;
        int heading;
    } cases[] = {
        {"fcap x hasard [ ] x", 100, 100},     {"fcap x hasard [ ] x", 32767, 0},  // modulo 32767
        {"fcap x hasard [ ] x", 32766, 32766}, {"fcap x hasard [ 5 ] x", 13, 1},
        {"fcap x hasard [ 5 ] x", 5, 5},       {"fcap x hasard [ 0 ] x", 99, 0},
        {"fcap x hasard [ 2 4 ] x", 7, 3},     {"fcap x hasard [ 2 4 ] x", 3, 2},
        {"fcap x hasard [ -3 -1 ] x", 2, -1},  {"fcap x hasard [ 3 3 ] x", 12345, 3},
        {"fcap x hasard < 2 4 ] x", 8, 4},  // the word after hasard is not examined
    };
    for (const auto& c : cases) {
        // Each hasard takes one number from the random source. SetUp's source gives 0 once the
        // deque is empty.
        randomNumbers = {c.random};
        Run(c.line);
        EXPECT_EQ(turtle.Heading(), c.heading) << c.line << " with " << c.random;
    }
}

TEST_F(Turtle1Interpreter, WordsAfterRandomFollowItsClosingBracket) {
    // The first run takes 13 and the second takes 7.
    randomNumbers = {13, 7};
    Run("fpos x hasard [ 5 ] 40 x");  // x = 13 % 6
    EXPECT_DOUBLE_EQ(turtle.X(), 1.0);
    EXPECT_DOUBLE_EQ(turtle.Y(), 40.0);
    Run("fpos x 30 hasard [ 2 4 ] x");  // y = 2 + 7 % 3 = 3
    EXPECT_DOUBLE_EQ(turtle.X(), 30.0);
    EXPECT_DOUBLE_EQ(turtle.Y(), 3.0);
}

// hasard [ 1 6 ] with r = 0..5 gives colour numbers 1..6. These map in table order to blue, green,
// white, black, yellow and red.
TEST_F(Turtle1Interpreter, RandomColourPicksATableColourByNumber) {
    const TurtleColour expected[] = {kTurtleBlue, kTurtleGreen, kTurtleWhite, kTurtleBlack, kTurtleYellow, kTurtleRed};
    for (int r = 0; r < 6; ++r) {
        randomNumbers = {r};
        Run("fcc x hasard [ 1 6 ] x");
        EXPECT_EQ(turtle.Colour(), expected[r]) << "colour " << r + 1;
    }
}

// A line without hasard does not seed. Two hasard calls record only one seed.
TEST_F(Turtle1Interpreter, RandomGeneratorIsSeededOnceOnFirstUse) {
    Run("av x 1 x");
    EXPECT_TRUE(seeds.empty());
    Run(std::vector<std::string>{"fcap x hasard [ ] x", "fcap x hasard [ 9 ] x"});
    EXPECT_EQ(seeds.size(), 1u);
}

// Three bounds, a missing "]" and no bracket at all give the same bracket message. [ -1 ] and [ 4
// 2 ] give the bound-order message, while [ 3 3 ] above is accepted.
TEST_F(Turtle1Interpreter, BadRandomFormsStopWithAClearMessage) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"fcap x hasard [ 1 2 3 ] x", "problème: hasard doit avoir des crochets [ ] "},
        {"fcap x hasard [ 1 2", "problème: hasard doit avoir des crochets [ ] "},
        {"fcap x hasard", "problème: hasard doit avoir des crochets [ ] "},
        {"fcap x hasard [ -1 ] x", "probleme: hasard doit avoir une borne basse plus petite que la borne haute"},
        {"fcap x hasard [ 4 2 ] x", "probleme: hasard doit avoir une borne basse plus petite que la borne haute"},
        {"fcap x hasard [ un ] x", "probleme: ce n'est pas un nombre: un"},
    };
    for (const auto& c : cases) {
        int code = -1;
        EXPECT_EQ(StopMessage(c.line, &code), c.message) << c.line;
        EXPECT_EQ(code, 0);
    }
}

// "pour name x body ." defines a procedure, and the definition line draws nothing. execute runs av
// 50 and td 90, so the heading goes from -90 to 0. Pauses: two body commands plus the two lines.
TEST_F(Turtle1Interpreter, ProceduresAreDefinedRedefinedAndExecuted) {
    Run(std::vector<std::string>{"pour carre x av x 50 x td x 90 x .", "execute carre"});
    EXPECT_EQ(VerticalSteps(), (Steps{50}));
    EXPECT_EQ(turtle.Heading(), 0);
    EXPECT_EQ(screen.pauseCount, 2 + 2) << "each command of the body and each line pauses";
    screen.Forget();
    turtle.SetHeading(-90);
    // The second definition replaces the body. ex and exe each run only av 10, so the heading
    // stays at the -90 set just before.
    Run(std::vector<std::string>{"pour carre x av x 10 x .", "ex carre", "exe carre"});
    EXPECT_EQ(VerticalSteps(), (Steps{10, 10}));
    EXPECT_EQ(turtle.Heading(), -90);
}

// pas has no block of its own, yet its loop reads whichever block encloses its call.
TEST_F(Turtle1Interpreter, ProceduresCallProceduresAndSeeTheCallersLoopCounter) {
    Run(std::vector<std::string>{
        "pour pas x av x loop x .",
        "pour marche x repete 3 { execute pas } execute pas .",
        "repete 2 { execute marche }",
    });
    // Inside marche's block the counter is 0, 1, 2; after it, the outer block's pass.
    EXPECT_EQ(VerticalSteps(), (Steps{0, 1, 2, 0, 0, 1, 2, 1}));
}

// After p returns, the block goes on with "av x 10 x". So reading resumes after the name "p", not
// on it.
TEST_F(Turtle1Interpreter, ExecuteInsideABlockMovesPastTheName) {
    Run(std::vector<std::string>{"pour p x av x 1 x .", "repete 2 { execute p av x 10 x }"});
    EXPECT_EQ(VerticalSteps(), (Steps{1, 10, 1, 10}));
}

TEST_F(Turtle1Interpreter, ProcedureMistakesStopWithTheirMessages) {
    const struct {
        std::vector<std::string> lines;
        const char* message;
    } cases[] = {
        {{"execute rien"}, "probleme: je ne reconnais pas la fonction a executer"},
        {{"execute"}, "probleme: il manque un argument a l'instruction execute"},
        {{"pour p x av x 1 x foo x .", "execute p"}, "probleme: je ne reconnais pas l'instruction"},
        // The word after the separator always belongs to the body, even a ".".
        {{"pour p x . av x 1 x .", "execute p"}, "probleme: je ne reconnais pas l'instruction"},
        {{"pour p x av x 1 x"}, "probleme: il manque . a la fin de la procedure"},
        {{"pour p x"}, "probleme: il manque un argument a l'instruction pour"},
        {{"pour"}, "probleme: il manque un argument a l'instruction pour"},
        // A definition leaves the position on its name, which is then no command.
        {{"repete 1 { pour p x av x 1 x . }"}, "probleme: je ne reconnais pas la fonction"},
    };
    // Cleared each time, so a p defined by one case is not found by the next.
    for (const auto& c : cases) {
        procedures.clear();
        int code = -1;
        EXPECT_EQ(StopMessage(c.lines, &code), c.message) << c.lines.front();
        EXPECT_EQ(code, 0);
    }
}

// Each level draws one line before calling itself again. So the line count equals
// kMaxProcedureDepth when the stop is raised.
TEST_F(Turtle1Interpreter, ProcedureExecutingItselfStopsInsteadOfOverflowingTheStack) {
    int code = -1;
    const std::string stop = StopMessage(std::vector<std::string>{"pour p x av x 1 x execute p .", "execute p"}, &code);
    EXPECT_EQ(stop, "probleme: trop de procedures imbriquees, une procedure s'execute-t-elle sans fin?");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(screen.lines.size(), static_cast<std::size_t>(kMaxProcedureDepth)) << "it draws until the limit";
    // The depth is counted again from zero afterwards.
    procedures.clear();
    screen.Forget();
    Run(std::vector<std::string>{"pour q x av x 1 x .", "execute q"});
    EXPECT_EQ(VerticalSteps(), (Steps{1}));
}

// a and b call each other through one block per call. The procedure limit is reached first, unlike
// the two-blocks-a-call case in the hostile files, which stops on blocks.
TEST_F(Turtle1Interpreter, MutualRecursionThroughBlocksIsStoppedToo) {
    const std::string stop = StopMessage(std::vector<std::string>{
        "pour a x repete 1 { execute b } .", "pour b x rep 2 { execute a } .", "execute a"});
    EXPECT_EQ(stop, "probleme: trop de procedures imbriquees, une procedure s'execute-t-elle sans fin?");
}
