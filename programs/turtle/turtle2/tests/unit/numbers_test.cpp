// Reading number words, and reals taken as whole numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "numbers.h"

// ReadReal keeps the longest leading decimal number of a word, so "12abc" gives 12 and "1.5.5"
// gives 1.5. Exponents, hex, inf and nan are not read, so "1e3" stops at 1. A word with no digits
// gives 0, and so does a value past the double range, such as 1 and 400 zeros.
TEST(Turtle2Numbers, WordsReadAsDecimalReals) {
    const struct {
        std::string word;
        double value;
    } cases[] = {
        {"12", 12},     {"-3.5", -3.5}, {"+2", 2},   {".5", 0.5},  {"5.", 5},     {"007", 7},
        {"12abc", 12},  {"1.5.5", 1.5}, {"abc", 0},  {"", 0},      {"-", 0},      {".", 0},
        {"-.", 0},      {"1e3", 1},     {"inf", 0},  {"nan", 0},   {"0x10", 0},   {"LOOP", 0},
        {"[", 0},       {"1" + std::string(400, '0'), 0},          {"-1" + std::string(400, '0'), 0},
        {"1" + std::string(300, '0'), 1e300},       {"0." + std::string(400, '0') + "1", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadReal(c.word), c.value) << '"' << c.word << '"';
}

TEST(Turtle2Numbers, WholeNumbersTruncateAndSaturate) {
    const struct {
        double value;
        int whole;
    } cases[] = {
        {2.9, 2},          {-2.9, -2},         {0.5, 0},           {-0.5, 0},         {1e300, INT_MAX},
        {-1e300, INT_MIN}, {2147483647.5, INT_MAX}, {-2147483648.9, INT_MIN}, {2147483646.9, 2147483646},
        {HUGE_VAL, INT_MAX}, {-HUGE_VAL, INT_MIN}, {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.value), c.whole) << c.value;
}
