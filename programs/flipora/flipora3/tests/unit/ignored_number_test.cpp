// The answer read on the console when the game ends, which nothing uses: one
// whole number, read within its bound.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bounded_input.h"
#include "endless_input.h"
#include "guarded_child.h"
#include "ignored_number.h"

namespace flipora3 {
namespace {

// What is left of the input once the number is read.
std::string LeftAfterTheNumber(const std::string& typed) {
    std::istringstream in(typed);
    ReadIgnoredNumber(in);
    in.clear();
    std::string rest;
    std::getline(in, rest, '\0');
    return rest;
}

TEST(Flipora3IgnoredNumber, OneNumberIsReadAndTheRestStays) {
    const struct {
        std::string typed, left;
    } cases[] = {
        {"2\n", "\n"},
        {"2 1\n", " 1\n"},
        {"\n \n 2x\n", "x\n"},  // blanks before the number are passed over
        {"x2\n", "x2\n"},       // no number: nothing is taken
        {"", ""},
        {std::string(kAnswerInputBytes - 2, '\n') + "2\n", "\n"},
        {std::string(kAnswerInputBytes, '\n') + "2\n", "2\n"},  // nothing within the bound: the end
    };
    for (const auto& c : cases) EXPECT_EQ(LeftAfterTheNumber(c.typed), c.left) << '"' << c.typed.substr(0, 20) << '"';
}

// An input that never brings a whole number (endless blanks or digits) reads
// as the end of input: in a child capped in time and memory, it used to be
// read for ever.
TEST(Flipora3IgnoredNumber, AnEndlessInputReadsAsTheEndOfInput) {
    for (const char byte : {'\0', '7', ' ', '\n'}) {
        EXPECT_EQ(unit_support::ReadInChild(
                      [byte] {
                          unit_support::EndlessInput in(byte);
                          ReadIgnoredNumber(in);
                          return std::string(in.eof() ? "ended" : "goes on");
                      },
                      {10, 256}),
                  byte == '\0' ? "goes on" : "ended")
            << int(byte);
    }
}

}  // namespace
}  // namespace flipora3
