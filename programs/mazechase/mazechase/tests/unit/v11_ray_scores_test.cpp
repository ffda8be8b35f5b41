// Version 11: the wandering ghost and the player that scores its view rows.
#include <gtest/gtest.h>

#include <vector>

#include "plan_fixtures.h"
#include "strategies/v11_ray_scores.h"
#include "v5_v10_v11_test_helpers.h"

using namespace strat_b_test;

namespace {

// A one-row house of Maison cells from x 1 to 8 on row 3 with its door at
// (9, 3), opening on a corridor.
Plan SideDoorPlan() {
    return PlanFromRows({"#####################", "#####################", "#####################",
                         "#HHHHHHHHD..........#"});
}

Plan RoomPlan() {
    const char* wall = "#####################";
    const char* open = "#...................#";
    return PlanFromRows({wall, open, open, open, open, open, open, open, open, open, open, open, open, open, open,
                         wall});
}

// A corridor on row 1, with the cell above its right end open too.
Plan CorridorPlan() { return PlanFromRows({"###################.#", "#...................#"}); }

// The same maze with every open cell empty but the listed ones, which hold pellets.
Plan Eaten(const Plan& plan, std::initializer_list<Position> pellets) {
    Plan live = plan;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (live[x][y] == Gomme) live[x][y] = Rien;
    for (Position p : pellets) live[p.x][p.y] = Gomme;
    return live;
}

}  // namespace

TEST(MazechaseV11, AGhostInItsHouseTakesADoorWithinSixCellsElseMovesDownRightOrLeft) {
    Plan plan = SideDoorPlan();
    struct Case {
        Position at;
        int vitamin;
        std::vector<int> draws;   // RandomInt(1, 3) values: 1 down, 2 right, 3 left
        Position answer;
    } cases[] = {
        {Position(3, 3), 0, {}, Position(4, 3)},          // the door is entry 5
        {Position(8, 3), 0, {}, Position(9, 3)},          // next to it
        {Position(2, 3), 0, {3}, Position(1, 3)},         // entry 6: not seen, a random step
        {Position(2, 3), 0, {1, 1, 2}, Position(3, 3)},   // a wall below: drawn again
        {Position(8, 3), 1, {1, 3}, Position(7, 3)},      // under a vitamin a door next to it is ignored
        {Position(2, 3), 0, {1}, Position(2, 3)},         // only walls drawn, 40 times: it stays
    };
    for (const Case& c : cases) {
        std::vector<int> values{0};   // the discarded draw
        for (int f : c.draws) values.push_back(ValueFor(f, 1, 3));
        ForcedRandom random(c.draws.empty() ? std::vector<int>{0} : values);
        v11::WandererFantome ghost;
        ghost.Init(plan);
        EXPECT_EQ(ghost.Play(c.at.x, c.at.y, c.vitamin, GhostView(plan, c.at)), c.answer)
            << c.at.x << ", " << c.at.y << " vitamin " << c.vitamin;
        if (c.draws.empty()) {
            EXPECT_EQ(random.draws(), 0);
        }
    }
    // Never up, whatever is drawn.
    Plan room = RoomPlan();
    for (int value = 0; value <= GameRandomMax; value += 1024) {
        ForcedRandom random(value);
        v11::WandererFantome ghost;
        ghost.Init(room);
        EXPECT_NE(ghost.Play(5, 5, 0, GhostView(room, Position(5, 5))), Position(5, 4)) << value;
    }
}

TEST(MazechaseV11, AGhostOutOfTheHouseStepsAtThePlayerInSightOrUnderAVitaminAnywhereButAway) {
    Plan plan = RoomPlan();
    struct Case {
        int vitamin;
        std::vector<int> draws;   // RandomInt(0, 3) values after the ghost is out
        Position answer;
    } cases[] = {
        {0, {}, Position(5, 6)},          // straight at the player below
        {1, {0, 2}, Position(6, 5)},      // up (away from the player) is drawn again
        {1, {3}, Position(4, 5)},
        {1, {1}, Position(5, 6)},         // towards the player is allowed
        {1, {0, 0, 0, 3}, Position(4, 5)},
    };
    for (const Case& c : cases) {
        ForcedRandom random(0);
        v11::WandererFantome ghost;
        ghost.Init(plan);
        ghost.Play(10, 6, 0, GhostView(plan, Position(10, 6)));   // through the door cell: out
        std::vector<int> values;
        for (int e : c.draws) values.push_back(ValueFor(e, 0, 3));
        random.Set(values.empty() ? std::vector<int>{0} : values);
        EXPECT_EQ(ghost.Play(5, 5, c.vitamin, GhostView(plan, Position(5, 5), Position(5, 9))), c.answer)
            << "vitamin " << c.vitamin;
    }
}

TEST(MazechaseV11, ThePlayerTurnsBackOnlyForAScoreSeventyHigherAndChargesAGhostUnderAVitamin) {
    Plan plan = CorridorPlan();
    struct Case {
        int vitamin;
        Position ghost;
        Position answer;
    } cases[] = {
        {0, Nowhere, Position(12, 1)},          // a pellet behind does not make up for turning back
        {0, Position(8, 1), Position(12, 1)},   // nor does a ghost behind
        {1, Position(8, 1), Position(10, 1)},   // under a vitamin its row scores 1000: back it goes
        {1, Position(15, 1), Position(12, 1)},  // and straight on when it is ahead
    };
    for (const Case& c : cases) {
        ForcedRandom random(0);   // no jitter
        v11::RayScoreGobbix player;
        player.Init(plan);
        // A pellet to the right sets its heading.
        Plan first = Eaten(plan, {Position(11, 1)});
        ASSERT_EQ(player.Play(10, 1, 0, PlayerView(first, Position(10, 1))), Position(11, 1));
        Plan second = Eaten(plan, {Position(9, 1)});
        EXPECT_EQ(player.Play(11, 1, c.vitamin, PlayerView(second, Position(11, 1), {c.ghost})), c.answer)
            << "vitamin " << c.vitamin << ", ghost at x " << c.ghost.x;
    }
}

TEST(MazechaseV11, AfterNineMovesWithNothingInSightThePlayerWalksToTheNearestRememberedPellet) {
    Plan plan = CorridorPlan();
    ForcedRandom random(0);
    v11::RayScoreGobbix player;
    player.Init(plan);
    Plan live = Eaten(plan, {Position(3, 1)});
    // Seen from (5, 1); from (19, 1) it lies 16 cells away, out of the rows read.
    player.Play(5, 1, 0, PlayerView(live, Position(5, 1)));
    const Position at(19, 1);
    for (int move = 2; move <= 8; ++move) player.Play(at.x, at.y, 0, PlayerView(live, at));
    // Move 9: the scores pick the first best way, up.
    EXPECT_EQ(player.Play(at.x, at.y, 0, PlayerView(live, at)), Position(19, 0));
    // Move 10: towards the remembered pellet.
    EXPECT_EQ(player.Play(at.x, at.y, 0, PlayerView(live, at)), Position(18, 1));
}

TEST(MazechaseV11, TheDistanceFloodWrapsAndTheNearestCellIsTheFirstInScanOrder) {
    v11::PelletMap map;
    for (auto& column : map.cells)
        for (int& value : column) value = v11::NotWalkable;
    for (int x = 0; x < PlanWidth; ++x) map[x][1] = 0;   // a row open across the edges
    v11::DistanceMap dist;
    v11::FloodFrom(Position(1, 1), map, dist);
    EXPECT_EQ(dist[20][1], 2);
    EXPECT_EQ(dist[10][1], 9);
    EXPECT_EQ(dist[10][2], 1000);
    EXPECT_EQ(v11::StepTowards(Position(19, 1), dist), Right);
    EXPECT_EQ(v11::StepTowards(Position(1, 1), dist), v11::NoDirection);

    map[4][1] = 1;
    map[8][1] = 1;
    map[6][3] = 1;
    // Three cells 2 away: the first in scan order (x outer) wins.
    EXPECT_EQ(v11::EuclidNearest(map, 1, Position(6, 1)), Position(4, 1));
    EXPECT_EQ(v11::EuclidNearest(map, 1, Position(8, 2)), Position(8, 1));
    EXPECT_EQ(v11::EuclidNearest(map, 1, Position(7, 2)), Position(6, 3));
}
