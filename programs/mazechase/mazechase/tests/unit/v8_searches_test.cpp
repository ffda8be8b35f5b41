// Version 8's movement rule and breadth-first searches.
#include <gtest/gtest.h>

#include "plan_fixtures.h"
#include "random_int.h"
#include "strategies/v8_searches.h"

using v8::IntGrid;

namespace {

IntGrid Filled(int value) {
    IntGrid grid;
    grid.Fill(value);
    return grid;
}

// The house of the shipped maze in small: a door above a house row.
Plan SmallHouse() {
    return PlanFromRows({"#####################", "#.......#############", "####D################",
                         "###HHH###############"});
}

}  // namespace

TEST(MazechaseV8MayStep, DoorsAndHouseFollowTheGhostsRules) {
    const Plan plan = SmallHouse();
    struct Case {
        Position from, to;
        bool allowed;
    } cases[] = {
        {{4, 3}, {4, 2}, true},    // house to door
        {{3, 3}, {4, 3}, true},    // house to house
        {{4, 2}, {4, 1}, true},    // door to corridor
        {{4, 2}, {4, 3}, false},   // door back into the house
        {{4, 1}, {4, 2}, false},   // corridor to door
        {{1, 1}, {2, 1}, true},    // corridor to corridor
        {{1, 1}, {1, 0}, false},   // into a wall
        {{4, 2}, {4, 2}, true},    // staying, even on the door
    };
    for (const Case& c : cases)
        EXPECT_EQ(v8::MayStep(plan, c.from, c.to), c.allowed)
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
}

TEST(MazechaseV8Neighbours, CellZeroZeroIsNeverOfferedButTheCellsAfterItStillAre) {
    const Plan plan = PlanFromRows({"...##################", "..###################"});
    std::vector<v8::Move> moves = v8::Neighbours(plan, Position(1, 0), true);
    std::vector<int> steps;
    for (const v8::Move& move : moves) steps.push_back(move.step);
    // Stay, then up (1, 15) is a wall, left (0, 0) is skipped, down, right.
    EXPECT_EQ(steps, (std::vector<int>{0, 3, 4}));
}

TEST(MazechaseV8Searches, DistancesFirstStepsAndPathLengths) {
    // A corridor that leaves by the tunnel on the left and comes back on the right.
    const Plan plan = PlanFromRows({"#####################", "   ####.....######   ", "#######.##.##########",
                                    "######.....##########"});
    IntGrid distance = v8::Distances(plan, Position(1, 1));
    EXPECT_EQ(distance[1][1], 0);
    EXPECT_EQ(distance[19][1], 3);   // left, across the edge, left
    EXPECT_EQ(distance[7][1], v8::Unreachable);

    EXPECT_EQ(v8::FirstStep(plan, Position(1, 1), Position(19, 1)), 2);   // left
    EXPECT_EQ(v8::FirstStep(plan, Position(1, 1), Position(1, 1)), 0);
    EXPECT_EQ(v8::FirstStep(plan, Position(1, 1), Position(8, 1)), 0);    // not reachable
    // Round the loop from (7, 1) to (6, 3): down the left side is shorter.
    EXPECT_EQ(v8::FirstStep(plan, Position(7, 1), Position(6, 3)), 3);

    EXPECT_EQ(v8::PathLength(plan, Position(1, 1), Position(19, 1)), 3);
    EXPECT_EQ(v8::PathLength(plan, Position(7, 1), Position(10, 3)), 5);
    EXPECT_EQ(v8::PathLength(plan, Position(7, 1), Position(7, 1)), 0);
    EXPECT_EQ(v8::PathLength(plan, Position(1, 1), Position(8, 1)), v8::Unreachable);
}

TEST(MazechaseV8Searches, MultiSourceDistancesStartFromEachSourcesOwnValue) {
    const Plan plan = PlanFromRows({"#####################", "#.........###########"});
    IntGrid distance = v8::DistancesFrom(plan, {{Position(1, 1), 5}, {Position(9, 1), 1}}, 0);
    EXPECT_EQ(distance[1][1], 5);
    EXPECT_EQ(distance[2][1], 6);
    EXPECT_EQ(distance[3][1], 7);
    EXPECT_EQ(distance[4][1], 6);   // nearer the fresher source by value
    EXPECT_EQ(distance[9][1], 1);
    EXPECT_EQ(distance[1][2], 0);   // a wall is not reached
}

TEST(MazechaseV8NearestInWindow, TakesTheNearestAndReplacesEqualsOneTimeInThree) {
    const Plan plan = PlanFromRows({"#####################", "#.........###########"});
    IntGrid map = Filled(0);
    map[1][1] = 7;
    map[9][1] = 7;
    map[8][1] = 20;
    EXPECT_EQ(v8::NearestInWindow(plan, Position(7, 1), map, 7, 9), Position(9, 1));   // 9 means "just 7"
    EXPECT_EQ(v8::NearestInWindow(plan, Position(7, 1), map, 7, 20), Position(8, 1));
    EXPECT_EQ(v8::NearestInWindow(plan, Position(7, 1), map, 30, 40), v8::NoCell);
    // From (5, 1), (1, 1) and (9, 1) are both four steps away.
    SeedGameRandom(99);
    int later = 0;
    const int trials = 600;
    for (int i = 0; i < trials; ++i)
        if (v8::NearestInWindow(plan, Position(5, 1), map, 7, 9) == Position(9, 1)) ++later;
    EXPECT_GT(later, trials / 4);
    EXPECT_LT(later, trials * 5 / 12);
}

TEST(MazechaseV8SmallestAbove, StrictlyBetweenTheBoundsOrTheUpperBound) {
    IntGrid map = Filled(336);
    map[3][3] = 0;
    map[4][4] = 12;
    map[5][5] = 7;
    EXPECT_EQ(v8::SmallestAbove(map, 0, 336), 7);
    EXPECT_EQ(v8::SmallestAbove(map, 7, 336), 12);
    EXPECT_EQ(v8::SmallestAbove(map, 12, 336), 336);
}
