// Version 8's ghost and player: their modes and where their maps send them.
#include <gtest/gtest.h>

#include "plan_fixtures.h"
#include "v8_test_views.h"
#include "move_rules.h"
#include "random_int.h"
#include "view.h"
#include "strategies/v8_agents.h"

using namespace v8test;

namespace {

// The shipped maze as a ghost receives it: vitamins read as pellets.
Plan GhostsPlan() {
    Plan plan;
    EXPECT_TRUE(ReadPlan(plan, ShippedPlanFile()));
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (plan[x][y] == Vitamine) plan[x][y] = Gomme;
    return plan;
}

// Plays a ghost on `plan` with the player kept at `player`, the moves judged
// as the engine judges them. Returns the ghost's cell after `moves` moves.
Position WalkGhost(v8::MapFantome& ghost, const Plan& plan, Position from, int moves, int vitamin,
                   Position player = Nowhere) {
    Position at = from;
    for (int move = 0; move < moves; ++move) {
        Position wish = ghost.Play(at.x, at.y, vitamin, ViewOf(plan, at, player, {at}, true));
        at = JudgeFantomeMove(plan, at, wish);
    }
    return at;
}

// Two corridors along rows 1 and 5 joined by columns 1 and 19.
Plan Ring() {
    return PlanFromRows({"#####################", "#...................#", "#.#################.#",
                         "#.#################.#", "#.#################.#", "#...................#"});
}

}  // namespace

TEST(MazechaseV8Ghost, AFirstMoveUnderAVitaminLeavesForTheDoorAndWaitsThere) {
    const Plan plan = GhostsPlan();
    SeedGameRandom(1);
    for (const Position& start : {FantomeStarts[0], FantomeStarts[3]}) {
        v8::MapFantome ghost;
        ghost.Init(plan);
        Position at = WalkGhost(ghost, plan, start, 1, 1);
        EXPECT_EQ(ghost.CurrentMode(), v8::MapFantome::Leaving);
        at = WalkGhost(ghost, plan, at, 12, 1);
        EXPECT_EQ(at, Position(10, 6)) << "from (" << start.x << ", " << start.y << ")";
        EXPECT_EQ(ghost.CurrentMode(), v8::MapFantome::Leaving);
        // The vitamin over, it goes about its work.
        WalkGhost(ghost, plan, at, 1, 0);
        EXPECT_NE(ghost.CurrentMode(), v8::MapFantome::Leaving);
    }
}

TEST(MazechaseV8Ghost, WithoutNewsOfThePlayerEachGhostGoesToItsCornerThenGuards) {
    const Plan plan = GhostsPlan();
    const Position corners[4] = {Position(1, 1), Position(1, 14), Position(19, 1), Position(19, 14)};
    SeedGameRandom(2);
    for (int k = 0; k < 4; ++k) {
        v8::MapFantome ghost;
        ghost.Init(plan);
        Position at = FantomeStarts[k];
        int moves = 0;
        for (; moves < 60 && at != corners[k]; ++moves) {
            at = WalkGhost(ghost, plan, at, 1, 0);
            if (at != corners[k]) {
                EXPECT_EQ(ghost.CurrentMode(), v8::MapFantome::Corner);
            }
        }
        EXPECT_EQ(ghost.Role(), k + 1);
        EXPECT_EQ(at, corners[k]) << "ghost " << k;
        EXPECT_EQ(ghost.CurrentMode(), v8::MapFantome::Guard) << "ghost " << k;
        // Guarding, it leaves the corner for the pellets.
        EXPECT_NE(WalkGhost(ghost, plan, at, 3, 0), corners[k]);
    }
}

TEST(MazechaseV8Ghost, WalksToTheFreshestPlacesThePlayerMayHaveGone) {
    // The player is seen at (9, 1), then slips down the branch out of sight.
    const Plan plan = PlanFromRows({"#####################", "#...............#####", "#########.###########",
                                    "#########.###########", "#########.###########", "#########.###########"});
    SeedGameRandom(3);
    v8::MapFantome ghost;
    ghost.Init(plan);
    Position at(3, 1);
    Position wish = ghost.Play(at.x, at.y, 0, ViewOf(plan, at, Position(9, 1), {at}, true));
    EXPECT_EQ(wish, Position(4, 1));
    for (int k = 1; k <= 4; ++k) {
        at = wish;
        wish = ghost.Play(at.x, at.y, 0, ViewOf(plan, at, Nowhere, {at}, true));
        // Seen k moves ago: the freshest belief left is k + 1, down the branch.
        EXPECT_EQ(v8::SmallestAbove(ghost.PlayerMap().Values(), 0, v8::NoSighting), k + 1);
        EXPECT_EQ(wish, Position(at.x + 1, 1)) << k;
    }
}

TEST(MazechaseV8Ghost, UnderAVitaminItRunsFromThePlayerInSight) {
    const Plan plan = Ring();
    SeedGameRandom(4);
    v8::MapFantome ghost;
    ghost.Init(plan);
    const Position at(10, 1), player(6, 1);
    ghost.Play(at.x, at.y, 0, ViewOf(plan, at, player, {at}, true));
    Position wish = ghost.Play(at.x, at.y, 1, ViewOf(plan, at, player, {at}, true));
    EXPECT_EQ(ghost.CurrentMode(), v8::MapFantome::Flight);
    EXPECT_EQ(wish, Position(11, 1));
}

TEST(MazechaseV8Player, EatsAroundVitaminsAndTakesOneOnlyAsATargetThenHunts) {
    // Left of the player a vitamin guards a pellet; to the right, pellets.
    const Plan plan = PlanFromRows({"#####################", "#.o ....#############"});
    v8::MapGobbix player;
    player.Init(plan);
    EXPECT_EQ(player.Play(3, 1, 0, ViewOf(plan, Position(3, 1), Position(3, 1), {}, false)), Position(4, 1));
    EXPECT_EQ(player.CurrentMode(), v8::MapGobbix::Eat);

    // Only a vitamin left: it goes for it and then hunts for 35 moves.
    const Plan last = PlanFromRows({"#####################", "#  o     ###########"});
    v8::MapGobbix hungry;
    hungry.Init(last);
    Position at(1, 1);
    at = hungry.Play(at.x, at.y, 0, ViewOf(last, at, at, {}, false));
    EXPECT_EQ(at, Position(2, 1));
    at = hungry.Play(at.x, at.y, 0, ViewOf(last, at, at, {}, false));
    EXPECT_EQ(at, Position(3, 1));
    EXPECT_EQ(hungry.CurrentMode(), v8::MapGobbix::Hunt);
    EXPECT_EQ(hungry.VitaminCounter(), 35);
    // A ghost in sight is chased.
    Plan eaten = last;
    eaten[3][1] = Rien;
    EXPECT_EQ(hungry.Play(at.x, at.y, 1, ViewOf(eaten, at, at, {Position(7, 1)}, false)), Position(4, 1));
    EXPECT_EQ(hungry.CurrentMode(), v8::MapGobbix::Hunt);
}

TEST(MazechaseV8Player, FleesAGhostComingAlongItsCorridor) {
    // A cross of four arms round the player at (5, 5); a ghost comes from the left.
    Plan plan = PlanFromRows({"#####################", "#####.###############", "#####.###############",
                              "#####.###############", "#####.###############", "#.........###########",
                              "#####.###############", "#####.###############", "#####.###############",
                              "#####.###############"});
    plan[5][5] = Rien;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SeedGameRandom(seed);
        v8::MapGobbix player;
        player.Init(plan);
        Position wish =
            player.Play(5, 5, 0, ViewOf(plan, Position(5, 5), Position(5, 5), {Position(2, 5)}, false));
        EXPECT_EQ(player.CurrentMode(), v8::MapGobbix::Flee);
        EXPECT_NE(wish, Position(4, 5)) << seed;
        EXPECT_NE(wish, Position(5, 5)) << seed;
    }
}

TEST(MazechaseV8Player, ANewPlayerAfterADeathDoesNotTrustThePelletsOfTheLevelsStart) {
    Plan plan;
    ASSERT_TRUE(ReadPlan(plan, ShippedPlanFile()));
    const Position start(10, 10), far(19, 1);
    ASSERT_EQ(plan[far.x][far.y], Gomme);

    v8::MapGobbix fresh;
    fresh.Init(plan);
    fresh.Play(start.x, start.y, 0, ViewOf(plan, start, start, {}, false));
    EXPECT_GT(fresh.ValueMap()[far.x][far.y], 100);

    // Back after a death: the corridor on the left was eaten, and what lies
    // beyond it is unknown.
    Plan live = plan;
    for (int x = 6; x <= 9; ++x) live[x][10] = Rien;
    v8::MapGobbix reborn;
    reborn.Init(plan);
    reborn.Play(start.x, start.y, 0, ViewOf(live, start, start, {}, false));
    EXPECT_LT(reborn.ValueMap()[far.x][far.y], -100);
    EXPECT_GE(reborn.ValueMap()[far.x][far.y], -336);
}
