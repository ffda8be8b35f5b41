// The answer read on the console when the game ends, which nothing uses: one
// line, read within its bounds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "answer_line.h"
#include "endless_input.h"
#include "guarded_child.h"

namespace flipora3 {
namespace {

// The answer read from this input, or "(none)", then what is left of the input.
std::string Answer(std::istream& in) {
    std::string line;
    const std::string answer = ReadAnswerLine(in, line) ? '"' + line + '"' : "(none)";
    std::string rest;
    std::getline(in, rest, '\0');
    return answer + " leaving \"" + rest + '"';
}

TEST(Flipora3AnswerLine, OneLineIsReadAndAnOverlongOneIsCut) {
    const struct {
        std::string typed;
        std::string read;
    } cases[] = {
        {"2\n", "\"2\" leaving \"\""},
        {"2\n1\n", "\"2\" leaving \"1\n\""},
        {"\n \n 2 x\n1\n", "\" 2 x\" leaving \"1\n\""},  // blank lines are passed over
        {"2", "\"2\" leaving \"\""},
        {"", "(none) leaving \"\""},
        {" \n\t", "(none) leaving \"\""},
        {std::string(kAnswerBytes, '3') + "45\n1\n", '"' + std::string(kAnswerBytes, '3') + "\" leaving \"1\n\""},
        {std::string(kAnswerInputBytes - 2, '\n') + "2\n", "\"2\" leaving \"\""},
        {std::string(kAnswerInputBytes, '\n') + "2\n", "(none) leaving \"\""},  // nothing within the bound: the end
    };
    for (const auto& c : cases) {
        std::istringstream in(c.typed);
        EXPECT_EQ(Answer(in), c.read) << '"' << c.typed.substr(0, 20) << '"';
    }
}

// An input that never sends a line end, as /dev/zero does, reads as the end
// of input: in a child capped in time and memory, it used to be read for ever.
TEST(Flipora3AnswerLine, AnEndlessInputReadsAsTheEndOfInput) {
    for (const char byte : {'\0', '7', ' ', '\n'}) {
        EXPECT_EQ(unit_support::ReadInChild(
                      [byte] {
                          unit_support::EndlessInput in(byte);
                          std::string line;
                          return std::string(ReadAnswerLine(in, line) ? "an answer" : "no answer");
                      },
                      {10, 256}),
                  "no answer")
            << int(byte);
    }
}

}  // namespace
}  // namespace flipora3
