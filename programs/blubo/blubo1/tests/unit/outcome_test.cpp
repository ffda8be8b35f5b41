/*
 * Table tests for the blubo1 outcome and pace rules. CheckLoss and CheckVictory report through a
 * callback, which the tests record as Shown entries. The pace tests replay hundreds of landings
 * through NextDelay, starting from StartDelay. Each case starts from a fresh board or level, so no
 * case can affect another.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "../rules/outcome.h"
#include "../rules/pace.h"
#include "board_text.h"

namespace {

// One call of the message callback: the text, and the player it was shown for.
struct Shown {
    std::string message;
    int player;
};

}  // namespace

TEST(Blubo1CheckLoss, AnythingInTheTopRowOfTheWellLosesWithOneMessage) {
    struct Case {
        const char* what;
        std::vector<int> topRowColumns;  // occupied cells of row 2
        int value;
        bool stillInPlay;
    };
    const std::vector<Case> cases = {
        {"empty top row", {}, 0, true},
        {"three blobs in the top row", {3, 5, 6}, 1, false},
        {"one blob at the left wall", {2}, 3, false},
        {"one blob at the right wall", {8}, 0, false},
        {"a stone", {4}, StoneCell, false},
    };
    for (int player : {1, 2}) {
        for (const Case& c : cases) {
            Board board = BoardFromBottom({"..0123012."});
            // Each case fills only row WellTop; the bottom row from BoardFromBottom keeps the well
            // from being empty, and by itself it never causes a loss.
            for (int col : c.topRowColumns) Cell(board, WellTop, col) = c.value;
            Cell(board, WellTop + 1, 5) = 2;  // the row below the top never loses
            std::vector<Shown> shown;
            // A case must report exactly one message or none at all, so the lambda collects every
            // call and the count is checked afterwards.
            bool inPlay = CheckLoss(board, player, [&](const char* m, int p) { shown.push_back({m, p}); });
            EXPECT_EQ(inPlay, c.stillInPlay) << c.what;
            if (c.stillInPlay) {
                EXPECT_TRUE(shown.empty()) << c.what;
            } else {
                ASSERT_EQ(shown.size(), 1u) << c.what;
                EXPECT_EQ(shown[0].message, "PERDU....");
                EXPECT_EQ(shown[0].player, player);
            }
        }
    }
}

TEST(Blubo1CheckVictory, AScoreAboveFiftyWinsAndRaisesTheLevel) {
    struct Case {
        int score;
        bool goOn;
        int levelAfter;
    };
    // The boundary sits between 50 and 51: a score of 50 keeps playing at level 2, while 51 shows
    // VICTOIRE for player 2 and raises the level to 3.
    const std::vector<Case> cases = {{0, true, 2}, {49, true, 2}, {50, true, 2}, {51, false, 3}, {58, false, 3}};
    for (const Case& c : cases) {
        int level = 2;
        std::vector<Shown> shown;
        bool goOn = CheckVictory(c.score, level, 2, [&](const char* m, int p) { shown.push_back({m, p}); });
        EXPECT_EQ(goOn, c.goOn) << "score " << c.score;
        EXPECT_EQ(level, c.levelAfter) << "score " << c.score;
        if (c.goOn) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].message, "VICTOIRE");
            EXPECT_EQ(shown[0].player, 2);
        }
    }
}

TEST(Blubo1Pace, ThePauseShrinksByTwoPerLevelAndTheFloorRisesOnSchedule) {
    struct Case {
        int level;
        std::vector<int> risingLandings;  // landings (1st, 2nd, ...) after which the floor rises
        int pauseAfterTenLandings;
    };
    // Ten landings give 280, 260 and 240 at levels 1, 2 and 3, which is 20 ms apart per level: two
    // more ms are taken per landing for each level.
    const std::vector<Case> cases = {
        {1, {10, 25, 40, 50, 60}, 280},
        {2, {5, 20, 25, 30}, 260},
        {3, {20}, 240},
    };
    for (const Case& c : cases) {
        int delay = StartDelay;
        std::vector<int> rising;
        for (int landing = 1; landing <= 200; ++landing) {
            delay = NextDelay(delay, c.level);
            if (landing == 10) {
                EXPECT_EQ(delay, c.pauseAfterTenLandings) << "level " << c.level;
            }
            // FloorRisesAt is asked after every landing, so rising lists, in order, the landing
            // numbers whose new delay makes the floor rise.
            if (FloorRisesAt(delay)) rising.push_back(landing);
        }
        EXPECT_EQ(rising, c.risingLandings) << "level " << c.level;
    }
    EXPECT_EQ(NextDelay(300, 1), 298);
    EXPECT_EQ(SpeedShown(StartDelay), 0);
    EXPECT_EQ(SpeedShown(294), 6);
}

TEST(Blubo1Pace, ThePauseNeverReachesZero) {
    for (int level = 1; level <= LastLevel; ++level) {
        int delay = StartDelay;
        // A thousand landings go far past the point where every level bottoms out, so the loop
        // also shows that the delay then stays at MinDelay instead of dropping to zero or below.
        for (int landing = 1; landing <= 1000; ++landing) {
            delay = NextDelay(delay, level);
            ASSERT_GT(delay, 0) << "level " << level << ", landing " << landing;
        }
        EXPECT_EQ(delay, MinDelay);
    }
    // Level 3 reaches the old zero at its 50th landing.
    int delay = StartDelay;
    for (int landing = 1; landing <= 50; ++landing) delay = NextDelay(delay, 3);
    EXPECT_EQ(delay, MinDelay);
}
