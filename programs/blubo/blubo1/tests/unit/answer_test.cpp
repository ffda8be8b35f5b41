#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "../rules/answer.h"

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
        {std::string(5000, 'x') + "\n", false},  // a long word is read whole, nothing overflows
    };
    for (const Case& c : cases) {
        std::istringstream in(c.typed);
        EXPECT_EQ(AnswerStops(in), c.stops) << '"' << c.typed.substr(0, 20) << '"';
    }
}

TEST(Blubo1AnswerStops, ReadsOneWordPerMatch) {
    std::istringstream in("o\noui\nn\n");
    EXPECT_FALSE(AnswerStops(in));
    EXPECT_FALSE(AnswerStops(in));
    EXPECT_TRUE(AnswerStops(in));
    EXPECT_TRUE(AnswerStops(in));  // then the input is exhausted
}
