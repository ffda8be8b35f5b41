// The console: the menu, the answer to "?: " and reading a command file.
#include <gtest/gtest.h>

#include <sstream>

#include "bounded_input.h"
#include "endless_input.h"
#include "guarded_child.h"
#include "menu.h"

namespace {
int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(Turtle1Menu, ListsTwentyOneNumberedEntriesEndingWithQuitter) {
    std::ostringstream out;
    PrintMenu(out);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("Choisissez votre fichier:\n0: instructions\n1: logo\n2: chateau\n", 0), 0u);
    EXPECT_NE(text.find("\n18: carres\n19: recurcercle\n20: quitter\n"), std::string::npos);
    EXPECT_EQ(CountOf(text, "\n"), 22);
    EXPECT_EQ(CommandFilePath(0), "Logo/instructions.txt");
    EXPECT_EQ(CommandFilePath(20), "Logo/quitter.txt");
}

TEST(Turtle1Menu, AsksAgainUntilTheAnswerIsAnEntryAndNeverSpinsOnBadInput) {
    const struct {
        std::string input;
        int choice;
        int prompts;
    } cases[] = {
        {"5\n", 5, 1},
        {"0\n", 0, 1},
        {"20\n", 20, 1},
        {"21\n-1\n3\n", 3, 3},
        {"abc\n7\n", 7, 2},
        {"deux trois\n 4\n", 4, 2},          // the whole bad line is thrown away
        {"99999999999999999999\n6\n", 6, 2},  // too big for a number
        {"12 13\n", 12, 1},
        {"", -1, 1},  // end of input: no answer can come
        {"abc", -1, 1},
        {"25\n", -1, 2},
        {"x\ny\nz\n", -1, 4},
        {"\n \n\t5\n", 5, 1},  // blank lines are passed over without asking again
        {std::string(300, '0') + "5\n", 5, 1},                // a long number is read whole
        {std::string(5000, '7') + "\n8\n", 8, 2},             // a long line is thrown away whole
        {std::string(kAnswerInputBytes, '\n') + "9\n", -1, 1},  // no answer within the bound: the end
        {std::string(kAnswerInputBytes, 'x') + "\n9\n", -1, 1},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out;
        EXPECT_EQ(AskChoice(in, out), c.choice) << '"' << c.input.substr(0, 20) << '"';
        EXPECT_EQ(CountOf(out.str(), "?: "), c.prompts) << '"' << c.input.substr(0, 20) << '"';
    }
}

// Answers may come several on a line, as from a file of answers: each number
// is the answer to the next "?: ", and what is left waits for the next menu.
TEST(Turtle1Menu, ANumberLeftOnTheLineIsTheNextAnswer) {
    std::istringstream in("12 13 x\n3\n");
    std::ostringstream out;
    EXPECT_EQ(AskChoice(in, out), 12);
    EXPECT_EQ(AskChoice(in, out), 13);
    EXPECT_EQ(AskChoice(in, out), 3);
    EXPECT_EQ(AskChoice(in, out), -1);
}

// An input that never sends a line end, as /dev/zero does, ends the menu as
// the end of input does: in a child capped in time and memory, it used to be
// read for ever.
TEST(Turtle1Menu, AnEndlessInputEndsLikeTheEndOfInput) {
    for (const char byte : {'\0', '7', ' ', '\n'}) {
        EXPECT_EQ(unit_support::ReadInChild(
                      [byte] {
                          unit_support::EndlessInput in(byte);
                          std::ostringstream out;
                          const int choice = AskChoice(in, out);
                          return std::to_string(choice) + " after " + out.str();
                      },
                      {10, 256}),
                  "-1 after ?: ")
            << int(byte);
    }
}

TEST(Turtle1CommandFileText, LinesAreEchoedAndAFinalLineBreakGivesAnEmptyLine) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"av x 5 x\ntd x 90 x\n", {"av x 5 x", "td x 90 x", ""}},
        {"av x 5 x\ntd x 90 x", {"av x 5 x", "td x 90 x"}},
        {"av x 5 x\r\ntd x 90 x\r\n", {"av x 5 x", "td x 90 x", ""}},
        {"", {""}},
        {"\n\n", {"", "", ""}},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        std::ostringstream echo;
        EXPECT_EQ(ReadProgramText(in, echo), c.lines);
        std::string expectedEcho;
        for (const std::string& line : c.lines) expectedEcho += line + "\n";
        EXPECT_EQ(echo.str(), expectedEcho);
    }
}
