// Version 5: corridor runners that decide at crossroads.
#include <gtest/gtest.h>

#include <string>

#include "plan_fixtures.h"
#include "strategies/v5_corridors.h"
#include "v5_v10_v11_test_helpers.h"

using namespace strat_b_test;

namespace {

// Row 1 is a corridor from x 1 to 19 between walls; a dead end below
// (junctionX, 1) makes that cell a junction (none when junctionX is 0).
Plan CorridorPlan(int junctionX) {
    std::string below(PlanWidth, '#');
    if (junctionX > 0) below[junctionX] = '.';
    return PlanFromRows({"#####################", "#...................#", below.c_str()});
}

// A house of Maison cells under a door at (9, 2), a corridor above it.
Plan HousePlan() {
    return PlanFromRows({"#####################", "#...................#", "#########D###########",
                         "###HHHHHHHHHHHHHHH###", "###HHHHHHHHHHHHHHH###"});
}

}  // namespace

TEST(MazechaseV5, AGhostDownTheCorridorIsDangerOnlyWhenItArrivesBeforeTheFirstJunction) {
    struct Case {
        int ghostX, junctionX;
        bool danger;
    } cases[] = {
        {8, 6, true},     // 5 open entries, 5 / 2 = 2 < 4
        {10, 6, true},    // 7 open entries, 3 < 4
        {11, 6, false},   // 8 open entries, 4 is not below 4
        {12, 6, false},
        {8, 3, false},    // the junction is the next cell: a side way is near
        {8, 0, false},    // no junction at all: never counted as danger
    };
    const Position player(2, 1);
    for (const Case& c : cases) {
        Plan plan = CorridorPlan(c.junctionX);
        View view = PlayerView(plan, player, {Position(c.ghostX, 1)});
        EXPECT_EQ(v5::GhostInCorridor(view, player, plan), c.danger)
            << "ghost at x " << c.ghostX << ", junction at x " << c.junctionX;
    }
}

TEST(MazechaseV5, ThePlayerLeavesAWayWithADangerousGhostUnlessAVitaminLiesBeforeIt) {
    struct Case {
        int vitaminX;   // 0: none
        Position expected;
    } cases[] = {
        {0, Position(1, 1)},
        {4, Position(3, 1)},    // the vitamin first, then the ghost
        {10, Position(1, 1)},   // behind the ghost: not seen, no help
    };
    for (const Case& c : cases) {
        Plan plan = CorridorPlan(6);
        if (c.vitaminX) plan[c.vitaminX][1] = Vitamine;
        v5::CorridorGobbix player;
        player.Init(plan);
        View view = PlayerView(plan, Position(2, 1), {Position(8, 1)});
        EXPECT_EQ(player.Play(2, 1, 0, view), c.expected) << "vitamin at x " << c.vitaminX;
    }
}

TEST(MazechaseV5, UnderAVitaminTakenThirtyMovesAgoOnlyGhostsNearerThanSevenAreHunted) {
    // The player waits at (10, 1); the way right holds no pellet, the way left does.
    for (int ghostIndex : {6, 7}) {
        Plan plan = CorridorPlan(14);
        for (int x = 11; x < 20; ++x) plan[x][1] = Rien;
        const Position at(10, 1);
        v5::CorridorGobbix player;
        player.Init(plan);
        View quiet = PlayerView(plan, at);
        player.Play(at.x, at.y, 0, quiet);
        player.Play(at.x, at.y, 1, quiet);   // the vitamin is taken
        for (int move = 1; move < 30; ++move) player.Play(at.x, at.y, 1, quiet);
        View danger = PlayerView(plan, at, {Position(at.x + 1 + ghostIndex, 1)});
        ASSERT_TRUE(v5::GhostInCorridor(danger, at, plan));
        Position expected = ghostIndex < 7 ? Position(11, 1) : Position(9, 1);
        EXPECT_EQ(player.Play(at.x, at.y, 1, danger), expected) << "ghost at index " << ghostIndex;
    }
}

TEST(MazechaseV5, AGhostRunsOnAlongItsCorridorAndNeverTurnsBackAtACrossroads) {
    Plan plan = PlanFromRows({"##########.##########", "#...................#", "##########.##########",
                              "##########.##########"});
    const Position expected[] = {Position(10, 0), Position(10, 2), Position(11, 1)};   // up, down, right
    for (int k = 0; k < 3; ++k) {
        ForcedRandom random(ValueFor(0, 0, 1));
        v5::CorridorFantome ghost;
        ghost.Init(plan);
        EXPECT_EQ(ghost.Play(7, 1, 0, GhostView(plan, Position(7, 1))), Position(8, 1));
        EXPECT_EQ(ghost.Play(8, 1, 0, GhostView(plan, Position(8, 1))), Position(9, 1));
        EXPECT_EQ(ghost.Play(9, 1, 0, GhostView(plan, Position(9, 1))), Position(10, 1));
        int drawsBefore = random.draws();
        random.Set(ValueFor(k, 0, 2));
        // Up, down and right are the three ways left once going back is struck out.
        EXPECT_EQ(ghost.Play(10, 1, 0, GhostView(plan, Position(10, 1))), expected[k]) << k;
        EXPECT_EQ(random.draws(), drawsBefore + 1);
    }
}

TEST(MazechaseV5, AGhostInItsHouseWaitsUnderAVitaminAndOtherwiseIsDrawnToTheDoor) {
    Plan plan = HousePlan();
    {
        ForcedRandom random(0);
        v5::CorridorFantome ghost;
        ghost.Init(plan);
        EXPECT_EQ(ghost.Play(5, 4, 1, GhostView(plan, Position(5, 4))), Position(5, 4));
        // Below the door only the way up has the door in its half-plane.
        EXPECT_EQ(ghost.Play(9, 4, 0, GhostView(plan, Position(9, 4))), Position(9, 3));
        EXPECT_EQ(random.draws(), 0);
        EXPECT_EQ(ghost.Play(9, 3, 0, GhostView(plan, Position(9, 3))), Position(9, 2));
    }
    // Off the door's column the door pulls up and right alike: RandomInt(0, 1)
    // breaks the tie, a 1 keeping the earlier choice.
    for (int tie : {0, 1}) {
        ForcedRandom random(ValueFor(tie, 0, 1));
        v5::CorridorFantome ghost;
        ghost.Init(plan);
        EXPECT_EQ(ghost.Play(5, 4, 0, GhostView(plan, Position(5, 4))), tie == 1 ? Position(5, 3) : Position(6, 4));
        EXPECT_EQ(random.draws(), 1);
    }
}

TEST(MazechaseV5, AGhostOnTheDoorWithItsWayOutBlockedWaitsInsteadOfAskingToGoBackIn) {
    Plan plan = HousePlan();
    v5::CorridorFantome ghost;
    ghost.Init(plan);
    const Position door(9, 2);
    // A fellow ghost stands on the only cell out.
    EXPECT_EQ(ghost.Play(door.x, door.y, 0, GhostView(plan, door, Nowhere, {Position(9, 1)})), door);
    EXPECT_EQ(ghost.Play(door.x, door.y, 0, GhostView(plan, door)), Position(9, 1));
}

TEST(MazechaseV5, ThePlayerTakesTheFirstWayWithAPelletAndDropsWaysWithOnlyFartherOnes) {
    Plan plan = CorridorPlan(0);
    for (int x = 1; x < 20; ++x) plan[x][1] = Rien;
    plan[11][1] = Gomme;   // right, index 1
    plan[7][1] = Gomme;    // left, index 2
    v5::CorridorGobbix player;
    player.Init(plan);
    EXPECT_EQ(player.Play(10, 1, 0, PlayerView(plan, Position(10, 1))), Position(11, 1));
    // Then it keeps its way along the corridor without turning back.
    EXPECT_EQ(player.Play(11, 1, 0, PlayerView(plan, Position(11, 1))), Position(12, 1));
}
