/*
 * Table tests of the tumblok5 counters: the level and the poll delay, the score and clear counts
 * of one piece, the menu's level bounds, and the pause character.
 */
#include <gtest/gtest.h>

#include "counters.h"

TEST(Tumblok5Counters, DelayAndLevelCappedAtTwenty) {
    struct Case { int start, rows, level, delay; };
    // For example, start 5 with 55 rows gives level 10 and a delay of (20 - 10) × 6 / 5 = 12;
    // level 20 leaves no delay.
    const Case cases[] = {
        {0, 0, 0, 24}, {0, 9, 0, 24}, {0, 10, 1, 22}, {10, 0, 10, 12}, {5, 55, 10, 12},
        {19, 10, 20, 0}, {20, 0, 20, 0}, {20, 95, 20, 0}, {0, 400, 20, 0},
    };
    for (const Case& c : cases) {
        int level = LevelAtEntry(c.start, c.rows);
        EXPECT_EQ(level, c.level) << c.start << " + " << c.rows << " rows";
        EXPECT_EQ(PollDelayMs(level), c.delay) << "level " << level;
    }
}

TEST(Tumblok5Counters, ScoreOfAPiece) {
    struct Case { int level, n, downs, points, doubles, triples, fours; };
    // For example, level 3, two rows and one press give 1 + 4 × 3 × 100 = 1201 and one double;
    // zero rows at level 9 score only the 5 presses.
    const Case cases[] = {
        {5, 4, 0, 8000, 0, 0, 1}, {5, 4, 12, 8012, 0, 0, 1}, {0, 1, 7, 7, 0, 0, 0}, {0, 4, 3, 3, 0, 0, 1},
        {3, 2, 1, 1201, 1, 0, 0}, {20, 3, 0, 18000, 0, 1, 0}, {10, 1, 0, 1000, 0, 0, 0}, {9, 0, 5, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The counters start at 0, so each case shows exactly which one LineScore raised.
        int downs = c.downs, doubles = 0, triples = 0, fours = 0;
        EXPECT_EQ(LineScore(c.level, c.n, downs, doubles, triples, fours), c.points)
            << c.n << " rows at level " << c.level;
        // The presses are reset to 0 in every case, whatever was scored.
        EXPECT_EQ(downs, 0);
        EXPECT_EQ(doubles, c.doubles);
        EXPECT_EQ(triples, c.triples);
        EXPECT_EQ(fours, c.fours);
    }
}

TEST(Tumblok5Counters, MenuLevelStaysWithinZeroToTwenty) {
    struct Case { int level, key, after; };
    // KeyStartGame (13) and KeyMoveLeft (316) leave the level as it is, like any key other than
    // the two arrows.
    const Case cases[] = {
        {0, KeyLevelUp, 1}, {19, KeyLevelUp, 20}, {20, KeyLevelUp, 20}, {1, KeyLevelDown, 0},
        {0, KeyLevelDown, 0}, {7, 0, 7}, {7, KeyStartGame, 7}, {7, 316, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuLevel(c.level, c.key), c.after) << c.level << " key " << c.key;
}

TEST(Tumblok5Counters, ThePressThatPausesIsNotTheOneThatResumes) {
    EXPECT_TRUE(IsPauseCharacter(112));
    EXPECT_TRUE(IsPauseCharacter(80));
    // Codes of other keys, the menu's 13 and 316 among them, must not be taken for the P
    // character.
    for (int key : {0, 13, 32, 65, 79, 97, 316})
        EXPECT_FALSE(IsPauseCharacter(key)) << key;
}
