// Version 6: bounded distance tables, the ghosts' shared slots and house
// rule, wandering, hunting, the player's view of pellets and ghosts, the dumps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "plan_fixtures.h"
#include "factories.h"
#include "strategies/v6_ghost.h"
#include "strategies/v6_map_dump.h"
#include "strategies/v6_player.h"
#include "strategies/v6_shared_state.h"
#include "v6v7_games.h"

namespace {

using namespace v6;

const Position Away[4] = {Position(0, 0), Position(0, 0), Position(0, 0), Position(0, 0)};

// Dumps go to a folder of the test's own, removed afterwards.
class V6Test : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/v6dumpXXXXXX";
        folder_ = mkdtemp(pattern);
        SetDumpFolder(folder_ + "/");
        ResetGhostState();
        ResetPlayerState();
        SeedGameRandom(11);
    }
    void TearDown() override {
        SetDumpFolder("");
        std::remove((folder_ + "/plan.txt").c_str());
        std::remove((folder_ + "/plan1.txt").c_str());
        std::remove(folder_.c_str());
    }
    std::string Dump(const char* name) const {
        std::ifstream in(folder_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string folder_;
};

Plan ShippedPlan() {
    Plan plan;
    EXPECT_TRUE(ReadPlan(plan, ShippedPlanFile()));
    return plan;
}

// A ghost's move with the player at `player` (a wall cell hides it).
Position GhostMove(ScoreMapFantome& ghost, const Plan& plan, Position at, int vitamin = 0,
                   Position player = Position(0, 0), Position others = Position(0, 0)) {
    View view;
    Position ghosts[4] = {at, others, others, others};
    BuildView(view, at, plan, player, ghosts, true);
    return ghost.Play(at.x, at.y, vitamin, view);
}

Position PlayerMove(ScoreMapGobbix& player, const Plan& plan, Position at, int vitamin = 0,
                    const Position* ghosts = Away) {
    View view;
    BuildView(view, at, plan, at, ghosts, false);
    return player.Play(at.x, at.y, vitamin, view);
}

}  // namespace

TEST(V6Table, FloodsGiveStepsWithinReachAndKeepScoresBeyond) {
    // A corridor of 40 cells folded over two rows, joined at the right end.
    Plan plan = PlanFromRows({"#####################", "#...................#", "###################.#",
                              "#...................#"});
    Grid scores = ScoreMapOf(plan);
    DistanceTable table;
    table.FillAll(scores);
    table.ShortFlood(Position(1, 1), plan);
    struct Case {
        Position cell;
        int expected;
    } cases[] = {{{1, 1}, 0},  {{2, 1}, 1},   {{19, 1}, 18}, {{19, 2}, 19}, {{19, 3}, 20},
                 {{10, 3}, 29}, {{9, 3}, 300}, {{1, 3}, 300}, {{0, 1}, 6000}};
    for (const Case& c : cases) EXPECT_EQ(table.At(Position(1, 1), c.cell), c.expected) << c.cell.x << "," << c.cell.y;
    // A grid no flood ran from keeps the score map.
    EXPECT_EQ(table.At(Position(5, 1), Position(6, 1)), 300);
}

TEST(V6Table, DescentStepPrefersLeftThenDownThenRightElseUp) {
    // An open square of cells: every neighbour is one step from its neighbours.
    Plan plan = PlanFromRows({"#####################", "#.....#", "#.....#", "#.....#", "#.....#", "#######"});
    DistanceTable table;
    table.FillAll(ScoreMapOf(plan));
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 4; ++y) table.ShortFlood(Position(x, y), plan);
    struct Case {
        Position from, target;
        int expected;
    } cases[] = {
        {{3, 2}, {1, 4}, ClockLeft},   // left and down both lead closer: left wins
        {{3, 2}, {3, 4}, ClockDown},   // straight below
        {{3, 2}, {5, 4}, ClockDown},   // down before right
        {{3, 2}, {5, 2}, ClockRight},
        {{3, 2}, {3, 1}, ClockUp},     // the only way closer
        {{3, 2}, {3, 2}, ClockUp},     // already there: nothing is closer
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescentStep(c.from, c.target, table), c.expected) << c.target.x << "," << c.target.y;
}

TEST_F(V6Test, GhostsTakeSlotsInCallingOrderAndARecreatedGhostTakesItsPlace) {
    Plan plan = ShippedPlan();
    std::unique_ptr<ScoreMapFantome> ghosts[4];
    for (auto& ghost : ghosts) {
        ghost.reset(new ScoreMapFantome);
        ghost->Init(plan);
    }
    EXPECT_EQ(GhostSlots().counter, -1);
    std::vector<int> slots;
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < 4; ++k) {
            GhostMove(*ghosts[k], plan, Position(8 + k, 8));
            slots.push_back(GhostSlots().counter);
        }
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));

    // Ghost 1 is eaten: its replacement is made before it goes, and is called
    // second, so it plays in slot 1 with that slot's direction.
    GhostSlots().slots[1].direction = ClockLeft;
    ghosts[1]->End();
    ghosts[1].reset(new ScoreMapFantome);
    ghosts[1]->Init(plan);
    EXPECT_EQ(GhostSlots().slots[1].direction, ClockLeft);   // End reset slot 2, not slot 1
    GhostMove(*ghosts[0], plan, Position(1, 1));
    GhostMove(*ghosts[1], plan, Position(9, 8));
    EXPECT_EQ(GhostSlots().counter, 1);
}

TEST_F(V6Test, EndBeforeAnyMoveResetsASlotInsideTheTable) {
    GhostSlots().slots[2].mode = Flee;
    GhostSlots().slots[2].direction = ClockDown;
    ScoreMapFantome ghost;   // the counter is still -1: the slot before it is slot 2
    ghost.Init(ShippedPlan());
    ghost.End();
    EXPECT_EQ(GhostSlots().slots[2].mode, Wander);
    EXPECT_EQ(GhostSlots().slots[2].direction, ClockUp);
}

TEST_F(V6Test, HouseRuleLeadsOutByTheDoorAndKeepsStillUnderAVitamin) {
    Plan plan = ShippedPlan();
    struct Case {
        Position at;
        int vitamin;
        Position expected;
    } cases[] = {
        {{10, 6}, 0, {10, 5}},   // on the door: up
        {{8, 8}, 0, {8, 7}},     // room above: up
        {{8, 7}, 0, {9, 7}},     // wall above, left half: right
        {{11, 7}, 0, {10, 7}},   // wall above, right half: left
        {{12, 7}, 0, {11, 7}},
        {{10, 7}, 0, {10, 6}},   // below the door: up
        {{9, 8}, 1, {9, 8}},     // under a vitamin the house keeps its ghosts
        {{10, 7}, 1, {10, 7}},
    };
    for (const Case& c : cases) {
        ResetGhostState();
        ScoreMapFantome ghost;
        ghost.Init(plan);
        EXPECT_EQ(GhostMove(ghost, plan, c.at, c.vitamin), c.expected) << c.at.x << "," << c.at.y << " v" << c.vitamin;
    }
}

TEST_F(V6Test, AWanderingGhostNeverReversesNorStepsIntoABlockedCell) {
    // Heading right into a T: up and down are open, right is a wall, and the
    // house cell below the left branch is blocked too.
    Plan plan = PlanFromRows({"#####################", "#####.###############", "#.....###############",
                              "#H###.###############", "#####################"});
    ScoreMapFantome ghost;
    ghost.Init(plan);
    bool sawUp = false, sawDown = false;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SeedGameRandom(seed);
        ResetGhostState();
        GhostSlots().slots[0].direction = ClockRight;
        Position next = GhostMove(ghost, plan, Position(5, 2));
        ASSERT_TRUE(next == Position(5, 1) || next == Position(5, 3)) << "seed " << seed;
        sawUp = sawUp || next == Position(5, 1);
        sawDown = sawDown || next == Position(5, 3);
    }
    EXPECT_TRUE(sawUp && sawDown);
    // In a dead end the only way out is back: taken rather than drawn for ever.
    ResetGhostState();
    GhostSlots().slots[0].direction = ClockUp;
    EXPECT_EQ(GhostMove(ghost, plan, Position(5, 1)), Position(5, 2));
    // At (1, 2) heading left: a wall ahead and above, the house below: back
    // is the only way.
    ResetGhostState();
    GhostSlots().slots[0].direction = ClockLeft;
    EXPECT_EQ(GhostMove(ghost, plan, Position(1, 2)), Position(2, 2));
}

TEST_F(V6Test, AGhostThatSeesThePlayerHuntsItsCellAndFleesItUnderAVitamin) {
    Plan plan = PlanFromRows({"#####################", "#...................#", "#####################"});
    ScoreMapFantome ghost;
    ghost.Init(plan);
    EXPECT_EQ(GhostMove(ghost, plan, Position(5, 1), 0, Position(9, 1)), Position(6, 1));
    EXPECT_EQ(ghost.LastSeenCell(), Position(9, 1));
    EXPECT_EQ(ghost.TrackingCountdown(), 8);
    EXPECT_EQ(GhostSlots().slots[0].mode, Hunt);
    // Still hunting the last seen cell once the player is out of sight.
    ResetGhostState();
    GhostSlots().slots[0].mode = Hunt;
    EXPECT_EQ(GhostMove(ghost, plan, Position(6, 1)), Position(7, 1));
    EXPECT_EQ(ghost.TrackingCountdown(), 7);

    // Under a vitamin: away from the player.
    ScoreMapFantome scared;
    scared.Init(plan);
    ResetGhostState();
    EXPECT_EQ(GhostMove(scared, plan, Position(5, 1), 1, Position(8, 1)), Position(4, 1));
    EXPECT_EQ(GhostSlots().slots[0].mode, Flee);
}

TEST_F(V6Test, ThePlayerFleesASeenGhostAndRemembersIt) {
    Plan plan = PlanFromRows({"#####################", "#...................#", "#####################"});
    ScoreMapGobbix player;
    player.Init(plan);
    Position ghosts[4] = {Position(12, 1), Position(0, 0), Position(0, 0), Position(0, 0)};
    EXPECT_EQ(PlayerMove(player, plan, Position(10, 1), 0, ghosts), Position(9, 1));
    EXPECT_EQ(PlayerCourseState().mode, FleeGhosts);
    EXPECT_EQ(player.Memory(0).cell, Position(12, 1));
    EXPECT_EQ(player.Memory(0).lifetime, 8);
    // Out of sight, the remembered ghost is supposed to follow.
    EXPECT_EQ(PlayerMove(player, plan, Position(9, 1)), Position(8, 1));
    EXPECT_EQ(player.Memory(0).cell, Position(11, 1));
    EXPECT_EQ(player.Memory(0).lifetime, 7);
}

TEST_F(V6Test, ThePlayerMarksWhatItSeesAndNothingPastAGhost) {
    Plan plan = PlanFromRows({"#####################", "#.......o...........#", "#####################"});
    ScoreMapGobbix player;
    player.Init(plan);
    Position ghosts[4] = {Position(5, 1), Position(0, 0), Position(0, 0), Position(0, 0)};
    // The player at (3, 1) sees Gomme at (4, 1) and the ghost at (5, 1); (2, 1)
    // was eaten according to its view (the plan still says Gomme).
    Plan live = plan;
    live[2][1] = Rien;
    View view;
    BuildView(view, Position(3, 1), live, Position(3, 1), ghosts, false);
    player.Play(3, 1, 0, view);
    const Grid& map = player.ScoreMap();
    EXPECT_EQ(map[Position(3, 1)], 0);
    EXPECT_EQ(map[Position(2, 1)], 0);
    EXPECT_EQ(map[Position(4, 1)], OpenScore);
    EXPECT_EQ(map[Position(5, 1)], 0);
    // Past the ghost the ray told nothing: the cells keep their scores
    // (they used to be read from stale view entries and marked as walls).
    EXPECT_EQ(map[Position(6, 1)], OpenScore);
    EXPECT_EQ(map[Position(8, 1)], VitaminScore);
    EXPECT_EQ(map[Position(0, 1)], BlockedScore);
}

TEST_F(V6Test, EveryDecisionWritesSixteenLinesOfTwentyOneNumbers) {
    Plan plan = ShippedPlan();
    plan[10][10] = Rien;
    ScoreMapGobbix player;
    player.Init(plan);
    ScoreMapFantome ghost;
    ghost.Init(plan);
    Position at(10, 10);
    for (int move = 0; move < 5; ++move) {
        at = PlayerMove(player, plan, at);
        GhostMove(ghost, plan, Position(10, 5));
        for (const char* name : {"plan1.txt", "plan.txt"}) {
            std::istringstream text(Dump(name));
            std::string line;
            int lines = 0;
            while (std::getline(text, line)) {
                ++lines;
                // 21 times: digits then exactly five spaces.
                size_t at = 0;
                for (int x = 0; x < 21; ++x) {
                    size_t digits = line.find_first_not_of("0123456789", at);
                    ASSERT_NE(digits, at) << name << " line " << lines;
                    ASSERT_EQ(line.substr(digits, 5), "     ") << name << " line " << lines;
                    at = digits + 5;
                }
                EXPECT_EQ(at, line.size()) << name << " line " << lines;
            }
            EXPECT_EQ(lines, 16) << name;
            EXPECT_EQ(text.str().back(), '\n');
        }
    }
    // The player's dump is its score map: walls 6000, its own cell eaten.
    std::istringstream first(Dump("plan1.txt"));
    int value;
    first >> value;
    EXPECT_EQ(value, BlockedScore);
}

TEST_F(V6Test, SeriesOfGamesStayIndependentAndRepeatable) {
    using v6v7test::PlayCappedGame;
    auto first = PlayCappedGame(6, 6, 5, 30000);
    PlayCappedGame(6, 6, 9, 30000);   // leaves its own modes and slots behind
    auto again = PlayCappedGame(6, 6, 5, 30000);
    EXPECT_TRUE(first.finished);
    EXPECT_EQ(first.transcript, again.transcript);
    EXPECT_EQ(first.score, again.score);
    EXPECT_EQ(first.ticks, again.ticks);
}
