// Version 8's belief maps (where the opponent may be) and value maps (where
// the pellets are), kept from views.
#include <gtest/gtest.h>

#include "plan_fixtures.h"
#include "v8_test_views.h"
#include "view.h"
#include "strategies/v8_maps.h"

using namespace v8test;

namespace {

// A corridor along row 1 with a branch down from (9, 1) to (9, 4).
Plan Branch() {
    return PlanFromRows({"#####################", "#...............#####", "#########.###########",
                         "#########.###########", "#########.###########"});
}

}  // namespace

TEST(MazechaseV8BeliefMap, ASightingSpreadsOneCellAMoveAndWhatIsSeenIsCleared) {
    const Plan plan = Branch();
    v8::BeliefMap player;
    player.Reset(plan, true, false);
    EXPECT_EQ(player.Value(Position(5, 1)), v8::NoSighting);
    EXPECT_EQ(player.Value(Position(5, 2)), 0);   // walls never hold anyone

    // A ghost at (3, 1) sees the player at (9, 1): the whole map is replaced.
    player.Observe(Position(3, 1), ViewOf(plan, Position(3, 1), Position(9, 1), {Position(3, 1)}, true));
    EXPECT_EQ(player.Value(Position(9, 1)), 1);
    EXPECT_EQ(player.Value(Position(15, 1)), 0);
    EXPECT_EQ(v8::SmallestAbove(player.Values(), 0, v8::NoSighting), 1);

    // Two moves unseen: the belief reaches two cells around (9, 1).
    player.Spread(plan);
    player.Spread(plan);
    EXPECT_EQ(player.Value(Position(9, 1)), 3);
    EXPECT_EQ(player.Value(Position(9, 2)), 3);
    EXPECT_EQ(player.Value(Position(9, 3)), 3);
    EXPECT_EQ(player.Value(Position(11, 1)), 3);
    EXPECT_EQ(player.Value(Position(12, 1)), 0);
    // Seen from (3, 1) again with nobody in the row: only the branch is left.
    player.Observe(Position(3, 1), ViewOf(plan, Position(3, 1), Nowhere, {Position(3, 1)}, true));
    EXPECT_EQ(player.Value(Position(9, 1)), 0);
    EXPECT_EQ(player.Value(Position(9, 3)), 3);
    EXPECT_EQ(v8::SmallestAbove(player.Values(), 0, v8::NoSighting), 3);

    // Arriving on the cell of a sighting: the player is looked for at (10, 10).
    player.Observe(Position(3, 1), ViewOf(plan, Position(3, 1), Position(6, 1), {Position(3, 1)}, true));
    player.Arrival(Position(6, 1));
    EXPECT_EQ(player.Value(Position(6, 1)), 0);
    EXPECT_EQ(player.Value(Position(10, 10)), 1);
}

TEST(MazechaseV8BeliefMap, LabelsFollowSeveralGhostsAndNeverRunOut) {
    const Plan plan = PlanFromRows({"#####################", "#...................#"});
    v8::BeliefMap ghosts;
    ghosts.Reset(plan, false, true);
    const Position me(10, 1);
    ghosts.Observe(me, ViewOf(plan, me, me, {Position(4, 1), Position(15, 1)}, false));
    int left = ghosts.Label(Position(4, 1)), right = ghosts.Label(Position(15, 1));
    EXPECT_GE(left, 1);
    EXPECT_GE(right, 1);
    EXPECT_NE(left, right);

    // Seen again inside its own trail: the old trail is dropped, the label kept.
    ghosts.Spread(plan);
    EXPECT_EQ(ghosts.Label(Position(3, 1)), left);
    ghosts.Observe(me, ViewOf(plan, me, me, {Position(5, 1), Position(15, 1)}, false));
    EXPECT_EQ(ghosts.Label(Position(5, 1)), left);
    EXPECT_EQ(ghosts.Value(Position(5, 1)), 1);
    EXPECT_EQ(ghosts.Value(Position(3, 1)), v8::NoSighting);

    // Many more sightings far apart than there are labels: every label
    // stays one of 1..9, the oldest trail giving way to the newest sighting.
    const Plan shipped = [] {
        Plan p;
        ReadPlan(p, ShippedPlanFile());
        return p;
    }();
    v8::BeliefMap many;
    many.Reset(shipped, false, true);
    const Position spots[] = {{1, 1}, {19, 1}, {1, 14}, {19, 14}, {5, 5}, {15, 5}, {1, 7}, {19, 12}, {4, 12},
                              {16, 3}, {9, 3}, {11, 14}, {6, 10}, {14, 10}};
    for (const Position& spot : spots) {
        many.Sighting(spot);
        EXPECT_GE(many.Label(spot), 1);
        EXPECT_LE(many.Label(spot), 9);
    }
    // Nine sightings are followed at once.
    int labelled = 0;
    for (const Position& spot : spots) labelled += many.Value(spot) == 1 ? 1 : 0;
    EXPECT_EQ(labelled, 9);
}

TEST(MazechaseV8BeliefMap, AnEatenGhostIsBelievedBackInTheHouse) {
    Plan shipped;
    ASSERT_TRUE(ReadPlan(shipped, ShippedPlanFile()));
    v8::BeliefMap ghosts;
    ghosts.Reset(shipped, false, true);
    ghosts.Sighting(Position(4, 5));
    const int label = ghosts.Label(Position(4, 5));
    ghosts.Arrival(Position(4, 5));
    for (int x = 8; x <= 12; ++x) EXPECT_EQ(ghosts.Value(Position(x, 8)), v8::ReturnedToHouse) << x;
    EXPECT_EQ(ghosts.Label(Position(4, 5)), label);
    EXPECT_EQ(v8::SmallestAbove(ghosts.Values(), 0, v8::NoSighting), v8::ReturnedToHouse);
}

TEST(MazechaseV8ValueMap, PelletGroupsAreCountedFromWhatIsSeen) {
    // Row 1: a group of three pellets, an eaten gap, a group of two.
    const Plan plan = PlanFromRows({"#####################", "#...  ..#############"});
    v8::IntGrid values = v8::StartValues(plan, false);
    EXPECT_EQ(values[1][1], v8::PelletSeen);
    EXPECT_EQ(values[4][1], Rien);
    EXPECT_EQ(values[8][1], Mur);
    const Position at(4, 1);
    v8::UpdateValues(values, at, ViewOf(plan, at, at, {}, false), plan);
    EXPECT_EQ(values[1][1], 103);
    EXPECT_EQ(values[3][1], 103);
    EXPECT_EQ(values[6][1], 102);
    EXPECT_EQ(values[7][1], 102);
    // (3, 1) is eaten: the first group shrinks once it is seen eaten.
    Plan live = plan;
    live[3][1] = Rien;
    v8::UpdateValues(values, at, ViewOf(live, at, at, {}, false), plan);
    EXPECT_EQ(values[1][1], 102);
    EXPECT_EQ(values[3][1], Rien);
}

TEST(MazechaseV8ValueMap, AfterADeathUnseenPelletsAndVitaminsGetTheirOwnWindows) {
    // A new player after a death knows the level's start only: pellets and
    // vitamins are unknown (-1) until seen. Here it sees pellets to its right
    // and an eaten column below, which turns into row 3, out of sight.
    const Plan plan = PlanFromRows({"#####################", "#  ....#############", "#.###################",
                                    "#....o###############"});
    v8::IntGrid values = v8::StartValues(plan, true);
    EXPECT_EQ(values[4][1], -1);
    EXPECT_EQ(values[5][3], -1);
    Plan live = plan;
    live[1][2] = live[1][3] = live[2][1] = live[3][1] = Rien;
    const Position at(1, 1);
    for (int move = 0; move < 40; ++move) {
        v8::UpdateValues(values, at, ViewOf(live, at, at, {}, false), plan);
        EXPECT_EQ(values[4][1], 103);   // three pellets seen in a row
        EXPECT_EQ(values[3][1], Rien);
        // Unseen cells beyond the eaten corridor: -301 and down, one a step.
        EXPECT_EQ(values[2][3], -301);
        EXPECT_EQ(values[4][3], -303);
        // The unseen vitamin sinks into its own window and stays there.
        EXPECT_EQ(values[5][3], -604);
    }
}
