#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "../rules/answer.h"
#include "../rules/bounded_input.h"
#include "endless_input.h"
#include "guarded_child.h"

TEST(Blubo1AnswerStops, OnlyTheWordNOrTheEndOfInputStops) {
    struct Case {
        std::string typed;
        bool stops;
    };
    const std::vector<Case> cases = {
        {"n\n", true},
        {"   n   \n", true},
        {"\n\nn\n", true},
        {"", true},            // input closed: nobody is there to go on
        {"  \n ", true},
        {"o\n", false},
        {"oui\n", false},
        {"non\n", false},     // only the single letter stops
        {"N\n", false},
        {"no n\n", false},    // one word is read: "no"
        {std::string(5000, 'x') + "\n", false},  // a long word within the bound
        {std::string(5000, ' ') + "n\no\n", true},  // blanks before the word are passed over
        {std::string(kAnswerInputBytes - 2, '\n') + "o\n", false},
        {std::string(kAnswerInputBytes, '\n') + "o\n", true},  // no answer within the bound: the end
        {std::string(kAnswerInputBytes, 'o') + "\no\n", true},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.typed);
        EXPECT_EQ(AnswerStops(in), c.stops) << '"' << c.typed.substr(0, 20) << '"';
    }
}

TEST(Blubo1AnswerStops, ReadsOneWordPerMatch) {
    std::istringstream in("o\noui n\n");
    EXPECT_FALSE(AnswerStops(in));
    EXPECT_FALSE(AnswerStops(in));
    EXPECT_TRUE(AnswerStops(in));
    EXPECT_TRUE(AnswerStops(in));  // then the input is exhausted
}

// An input that never brings a whole word, as /dev/zero does, stops the game as
// the end of input does: in a child capped in time and memory, it used to be
// stored until memory ran out, or read for ever.
TEST(Blubo1AnswerStops, AnEndlessInputStopsLikeTheEndOfInput) {
    for (const char byte : {'\0', 'o', ' ', '\n'}) {
        EXPECT_EQ(unit_support::ReadInChild(
                      [byte] {
                          unit_support::EndlessInput in(byte);
                          return std::string(AnswerStops(in) ? "stops" : "goes on");
                      },
                      {10, 256}),
                  "stops")
            << int(byte);
    }
}
