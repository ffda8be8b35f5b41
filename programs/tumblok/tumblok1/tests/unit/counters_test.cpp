/*
 * Checks the game's counter helpers against fixed tables of inputs and expected results: fall
 * ticks per level, level from cleared rows, five-digit number text, single-digit text and the
 * score-band message. Each test loops over its cases and tags any failure with the input that
 * caused it, so one bad case does not hide the others.
 */
#include <gtest/gtest.h>

#include "counters.h"

TEST(Tumblok1Counters, FallTicksByLevelShown) {
    struct Case { int level, ticks; };
    // Ticks drop by 5 per level, from 55 at level 0 to 15 at level 8 (55 - 8 × 5), then hold at 10
    // from level 9 on, where the next step would give 5.
    const Case cases[] = {{0, 55}, {1, 50}, {5, 30}, {8, 15}, {9, 10}, {10, 10}, {19, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(FallTicks(c.level), c.ticks) << "level " << c.level;
}

TEST(Tumblok1Counters, LevelGoesUpEveryTenRows) {
    struct Case { int line, level; };
    // Level is rows divided by ten, rounded down: 19 rows give 1 and 105 rows give 10.
    const Case cases[] = {{0, 0}, {9, 0}, {10, 1}, {13, 1}, {19, 1}, {20, 2}, {105, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelFromLines(c.line), c.level) << c.line << " rows";
}

TEST(Tumblok1Counters, NumberTextHasFiveDigitsAndStopsAt99999) {
    struct Case { int n; const char* text; };
    // Numbers are padded with leading zeros to five digits, and anything above 99999 shows as
    // 99999.
    const Case cases[] = {
        {0, "00000"}, {7, "00007"}, {120, "00120"}, {10010, "10010"},
        {99999, "99999"}, {100000, "99999"}, {1234567, "99999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.n), c.text) << c.n;
}

TEST(Tumblok1Counters, DigitTextGivesZeroForAnythingButOneToNine) {
    EXPECT_EQ(DigitText(1), "1");
    EXPECT_EQ(DigitText(9), "9");
    EXPECT_EQ(DigitText(0), "0");
    EXPECT_EQ(DigitText(10), "0");
    EXPECT_EQ(DigitText(-3), "0");
}

TEST(Tumblok1Counters, ScoreBandsAtTheirBoundaries) {
    struct Case { int score; const char* text; };
    // Each band includes its upper bound: 3000 still gets the lowest text and 3001 the next. One
    // text covers all of 13001 to 20000.
    const Case cases[] = {
        {0, "Vous pouvez faire mieux!"},     {3000, "Vous pouvez faire mieux!"},
        {3001, "Pas mal!"},                  {6000, "Pas mal!"},
        {6001, "C'est assez bien!"},         {10000, "C'est assez bien!"},
        {10001, "Bravo!"},                   {13000, "Bravo!"},
        {13001, "C'est excellent!"},         {17000, "C'est excellent!"},
        {17001, "C'est excellent!"},         {20000, "C'est excellent!"},
        {20001, "Vous êtes le roi du tumblok!"}, {150000, "Vous êtes le roi du tumblok!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreBandText(c.score), c.text) << c.score;
}
