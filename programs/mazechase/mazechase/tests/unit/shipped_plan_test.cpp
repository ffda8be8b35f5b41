// The maze the program ships must meet what the game and every strategy
// version expect of it.
#include <gtest/gtest.h>

#include <queue>
#include <vector>

#include "plan_fixtures.h"
#include "move_rules.h"
#include "placement.h"

namespace {

// Reads the shipped plan before each test; the ASSERT in SetUp ends the test at once if the plan
// cannot be read.
struct ShippedPlan : ::testing::Test {
    Plan plan;
    void SetUp() override { ASSERT_TRUE(ReadPlan(plan, ShippedPlanFile())); }

    // Steps from every cell reachable from start under the engine's judging.
    template <typename Judge>
    std::vector<std::vector<int>> Distances(Position start, Judge judge) const {
        // Indexed [x][y], with -1 for a cell not yet reached; the search goes breadth-first, so
        // the first distance a cell gets is its shortest.
        std::vector<std::vector<int>> dist(PlanWidth, std::vector<int>(PlanHeight, -1));
        std::queue<Position> wave;
        dist[start.x][start.y] = 0;
        wave.push(start);
        while (!wave.empty()) {
            Position p = wave.front();
            wave.pop();
            for (int d = 0; d < DirectionCount; ++d) {
                // The judge gives the cell a step from p really lands on; an answer equal to p is
                // a refused step and adds nothing.
                Position n = judge(plan, p, Neighbour(p, d));
                if (n != p && dist[n.x][n.y] < 0) {
                    dist[n.x][n.y] = dist[p.x][p.y] + 1;
                    wave.push(n);
                }
            }
        }
        return dist;
    }
};

}  // namespace

TEST_F(ShippedPlan, FrameHouseDoorAndTunnel) {
    for (int x = 0; x < PlanWidth; ++x) {
        EXPECT_EQ(plan[x][0], Mur) << x;
        EXPECT_EQ(plan[x][15], Mur) << x;
    }
    // Enterable cells at both ends of row 7 make the tunnel across the grid's edge.
    EXPECT_TRUE(GobbixCanEnter(plan, Position(0, 7)));
    EXPECT_TRUE(GobbixCanEnter(plan, Position(20, 7)));
    // The house spans x 8 to 12 and y 7 to 8, with its door at (10, 6) just above it and a
    // corridor at (10, 5).
    for (int x = 8; x <= 12; ++x)
        for (int y = 7; y <= 8; ++y) EXPECT_EQ(plan[x][y], Maison) << x << "," << y;
    EXPECT_EQ(plan[10][6], Porte);
    EXPECT_TRUE(GobbixCanEnter(plan, Position(10, 5)));
    int doors = 0;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) doors += plan[x][y] == Porte;
    EXPECT_EQ(doors, 1);
}

TEST_F(ShippedPlan, CellsTheStrategiesNameAreCorridors) {
    // Home corners, patrol corners, fallback targets and remembered cells of the versions.
    const Position named[] = {{3, 1}, {1, 2}, {1, 12}, {18, 14}, {17, 1}, {1, 1}, {19, 1}, {1, 14}, {19, 14}, {10, 10}};
    for (const Position& p : named) EXPECT_TRUE(GobbixCanEnter(plan, p)) << p.x << "," << p.y;
}

TEST_F(ShippedPlan, PlacementStartsAndSize) {
    Position start;
    // The fixed placement must be found in this plan, and the plan must pass the playability
    // check.
    EXPECT_TRUE(FindFixedPlacement(plan, start));
    std::string why;
    EXPECT_TRUE(CheckPlayablePlan(plan, true, &why)) << why;
    int open = 0;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) open += plan[x][y] != Mur;
    // Fewer than 200 of the 336 cells may be anything other than a wall.
    EXPECT_LT(open, 200);
}

TEST_F(ShippedPlan, NoDeadEndAndEveryLineMeetsAWall) {
    for (int x = 0; x < PlanWidth; ++x) {
        for (int y = 0; y < PlanHeight; ++y) {
            Position p(x, y);
            // Only cells the player can enter are checked; each needs at least two enterable
            // neighbours, so no corridor ends in a dead end.
            if (!GobbixCanEnter(plan, p)) continue;
            int ways = 0;
            for (int d = 0; d < DirectionCount; ++d) ways += GobbixCanEnter(plan, Neighbour(p, d));
            EXPECT_GE(ways, 2) << "dead end at " << x << "," << y;
        }
    }
    for (int y = 0; y < PlanHeight; ++y) {
        bool blocked = false;
        // A door blocks a line as a wall does; each row and each column needs at least one, so no
        // line runs open from edge to edge.
        for (int x = 0; x < PlanWidth; ++x) blocked |= plan[x][y] == Mur || plan[x][y] == Porte;
        EXPECT_TRUE(blocked) << "row " << y;
    }
    for (int x = 0; x < PlanWidth; ++x) {
        bool blocked = false;
        for (int y = 0; y < PlanHeight; ++y) blocked |= plan[x][y] == Mur || plan[x][y] == Porte;
        EXPECT_TRUE(blocked) << "column " << x;
    }
}

TEST_F(ShippedPlan, EveryCellIsReachableAndPathsAreShort) {
    Position start;
    // Only the success of the placement matters here; `start` is not used afterwards.
    ASSERT_TRUE(FindFixedPlacement(plan, start));
    // The player reaches every corridor cell, by at most 35 steps from anywhere.
    for (int x = 0; x < PlanWidth; ++x) {
        for (int y = 0; y < PlanHeight; ++y) {
            if (!GobbixCanEnter(plan, Position(x, y))) continue;
            // One search from every corridor cell, so every pair is checked; the ASSERT stops the
            // test at the first cell that cannot be reached.
            auto dist = Distances(Position(x, y), JudgeGobbixMove);
            for (int tx = 0; tx < PlanWidth; ++tx)
                for (int ty = 0; ty < PlanHeight; ++ty)
                    if (GobbixCanEnter(plan, Position(tx, ty))) {
                        ASSERT_GE(dist[tx][ty], 0) << "(" << tx << "," << ty << ") from (" << x << "," << y << ")";
                        EXPECT_LE(dist[tx][ty], 35);
                    }
        }
    }
    // Each ghost leaves the house by the door and reaches every corridor cell.
    for (const Position& ghost : FantomeStarts) {
        // The ghost judge is used, since the player's judge keeps out of the house and its door.
        auto dist = Distances(ghost, JudgeFantomeMove);
        for (int x = 0; x < PlanWidth; ++x)
            for (int y = 0; y < PlanHeight; ++y)
                if (plan[x][y] != Mur) {
                    // Every cell that is not a wall, house cells included, must be reached from
                    // each ghost start.
                    EXPECT_GE(dist[x][y], 0) << x << "," << y;
                }
    }
}
