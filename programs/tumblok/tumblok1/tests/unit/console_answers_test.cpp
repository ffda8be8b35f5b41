#include <gtest/gtest.h>

#include <sstream>

#include "console_answers.h"

TEST(Tumblok1ConsoleAnswers, StartAnswersOutsideZeroToTenOrNotWholeNumbersGiveZero) {
    struct Case { const char* typed; int value; };
    const Case cases[] = {
        {"3\n", 3}, {"0\n", 0}, {"10\n", 10}, {"  7  \n", 7}, {"+4\n", 4}, {"007\n", 7},
        {"11\n", 0}, {"-1\n", 0}, {"abc\n", 0}, {"3.5\n", 0}, {"5abc\n", 0}, {"\n", 0},
        {"99999999999999999999\n", 0}, {"", 0}, {"6", 6},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.typed);
        EXPECT_EQ(ReadStartAnswer(in), c.value) << '"' << c.typed << '"';
    }
}

TEST(Tumblok1ConsoleAnswers, ABadAnswerDoesNotSpoilTheNextOnes) {
    std::istringstream in("deux lignes\n5 9\nZoe Extra\n");
    EXPECT_EQ(ReadStartAnswer(in), 0);
    EXPECT_EQ(ReadStartAnswer(in), 5);
    EXPECT_EQ(ReadPlayerName(in), "Zoe");
}

TEST(Tumblok1ConsoleAnswers, TheEndOfInputEndsTheDialogueWithDefaults) {
    std::istringstream in("4\n");
    EXPECT_EQ(ReadStartAnswer(in), 4);
    EXPECT_EQ(ReadStartAnswer(in), 0);
    EXPECT_EQ(ReadPlayerName(in), NameWhenNoneTyped);
}

TEST(Tumblok1ConsoleAnswers, ANameIsOneWord) {
    struct Case { const char* typed; std::string name; };
    const Case cases[] = {
        {"Zoe", "Zoe"}, {"Jean Dupont", "Jean"}, {"\tRené\t", "René"}, {"", NameWhenNoneTyped},
        {"   ", NameWhenNoneTyped}, {"\r", NameWhenNoneTyped},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneWordName(c.typed), c.name) << '"' << c.typed << '"';
}
