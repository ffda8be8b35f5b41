// Command files a new user might write by mistake, or on purpose: each one
// stops with a line in the program's words, or runs, and never crashes, eats
// all memory or does arithmetic the language leaves undefined.
#include <climits>
#include <string>

#include "guarded_child.h"
#include "interpreter_fixture.h"

namespace {

std::string Nested(int depth, const std::string& inside) {
    std::string line;
    for (int i = 0; i < depth; ++i) line += "repete 1 { ";
    line += inside;
    for (int i = 0; i < depth; ++i) line += " }";
    return line;
}

}  // namespace

TEST_F(Turtle1Interpreter, HostileLinesStopWithTheirOwnMessage) {
    struct Case { std::vector<std::string> lines; std::string stop; };
    const Case cases[] = {
        {{"av x 1e300 x"}, "probleme: la tortue est partie trop loin de l'ecran"},
        {{"fpos x 1e16 20 x"}, "probleme: la tortue est partie trop loin de l'ecran"},
        {{"av x 1e400 x"}, "probleme: ce nombre est trop grand: 1e400"},
        {{"td x 99999999999 x"}, "probleme: ce nombre est trop grand: 99999999999"},
        {{"repete -99999999999 { av x 1 x }"}, "probleme: ce nombre est trop grand: -99999999999"},
        {{"av x abc x"}, "probleme: ce n'est pas un nombre: abc"},
        {{Nested(kMaxBlockDepth + 1, "av x 1 x")}, "probleme: trop de blocs repete imbriques les uns dans les autres"},
        // Two blocks a call: the blocks reach their limit before the calls do.
        {{"pour p x repete 1 { repete 1 { execute p } } .", "execute p"},
         "probleme: trop de blocs repete imbriques les uns dans les autres"},
    };
    for (const Case& c : cases) {
        int exitCode = -1;
        EXPECT_EQ(StopMessage(c.lines, &exitCode), c.stop) << c.lines[0].substr(0, 60);
        EXPECT_EQ(exitCode, 0) << c.lines[0].substr(0, 60);
        procedures.clear();
    }
    // Just inside the limit, the blocks run.
    screen.Forget();
    EXPECT_EQ(StopMessage(Nested(kMaxBlockDepth, "av x 1 x")), "");
    EXPECT_EQ(screen.lines.size(), 1u);
}

TEST_F(Turtle1Interpreter, TurnsPastTheIntRangeKeepTheDirection) {
    struct Case { std::string line; long long turned; };
    const Case cases[] = {
        {"td x 2147483647 x", 2LL * INT_MAX},
        {"tg x 2147483647 x", -2LL * INT_MAX},
        {"tg x -2147483648 x", -2LL * INT_MIN},
        {"td x -2147483648 x", 2LL * INT_MIN},
    };
    for (const Case& c : cases) {
        turtle.SetHeading(-90);
        Run(std::vector<std::string>{c.line, c.line});
        long long exact = -90 + c.turned;
        EXPECT_EQ((turtle.Heading() - exact) % 360, 0) << c.line << ": " << turtle.Heading();
        EXPECT_EQ(PictureIndex(turtle.Heading()), PictureIndex(static_cast<int>(exact % 360))) << c.line;
    }
}

TEST_F(Turtle1Interpreter, FarMovesDrawTheVisiblePartOfTheirLineAndComeBack) {
    Run(std::vector<std::string>{"fcap x 0 x", "av x 1e14 x", "rec x 1e14 x"});
    ASSERT_EQ(screen.lines.size(), 2u);
    for (const RecordedLine& line : screen.lines) {
        EXPECT_EQ(line.y1, 300);
        EXPECT_EQ(line.y2, 300);
        EXPECT_LE(std::max(line.x1, line.x2), 1 << 20);   // cut far outside any window, as ints
        EXPECT_EQ(std::min(line.x1, line.x2), 150);
    }
    EXPECT_EQ(turtle.X(), 150.0);
}

// Thousands of blocks on one line: the file stops with its message, and the
// memory it takes stays that of the file (run in a child capped at 2 GB).
TEST_F(Turtle1Interpreter, TwentyThousandNestedBlocksStopWithinTheMemoryOfTheFile) {
    const std::string line = Nested(20000, "av x 1 x");
    EXPECT_EQ(unit_support::ReadInChild([&] { return StopMessage(line); }, {60, 2048}),
              "probleme: trop de blocs repete imbriques les uns dans les autres");
}
