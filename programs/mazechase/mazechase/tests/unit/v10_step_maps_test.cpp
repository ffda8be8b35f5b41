// Version 10: step maps that do not wrap, walks back from a target, the
// corner patrol and the pellet map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_fixtures.h"
#include "strategies/v10_step_maps.h"
#include "v5_v10_v11_test_helpers.h"

using namespace strat_b_test;

namespace {

// Open cells from x 1 to 19 and y 1 to 14.
Plan RoomPlan() {
    const char* wall = "#####################";
    const char* open = "#...................#";
    return PlanFromRows({wall, open, open, open, open, open, open, open, open, open, open, open, open, open, open,
                         wall});
}

// The walk back as first written: every qualifying direction is walked in
// turn and the last one's answer kept, (0, 0) when none qualifies. It visits
// every shortest path, so only small maps are given to it.
Position RecursiveWalkBack(const v10::StepMap& map, Position target, Position from) {
    for (int d = 0; d < DirectionCount; ++d)
        if (v10::StepFrom(target, d) == from) return target;
    Position answer(0, 0);
    for (int d = 0; d < DirectionCount; ++d) {
        Position n = v10::StepFrom(target, d);
        if (n.x > 0 && n.x < PlanWidth && n.y > 0 && n.y < PlanHeight && map[n.x][n.y] == map[target.x][target.y] - 1)
            answer = RecursiveWalkBack(map, n, from);
    }
    return answer;
}

}  // namespace

TEST(MazechaseV10, StepMapsNeitherWrapNorPassThroughTheDoor) {
    Plan plan = PlanFromRows({"#####################", ".....................", "#########D###########",
                              "#########HHH#########"});
    v10::StepMap map;
    v10::FloodSteps(map, plan, Position(1, 1));
    EXPECT_EQ(map[0][1], 2);
    EXPECT_EQ(map[20][1], 20);   // across the grid, never through its edge
    EXPECT_EQ(map[9][2], 10);    // the door is reached...
    EXPECT_EQ(map[9][3], 0);     // ...but the house behind it is not
    EXPECT_EQ(map[5][0], 0);     // walls stay unreached
}

TEST(MazechaseV10, TheWalkBackAnswersLikeTryingEveryShortestPathWithoutDoingIt) {
    // A small room with a pillar and a door: every pair of cells.
    Plan plan = PlanFromRows({"#####################", "#.....###############", "#.#...###############",
                              "#...D.###############", "#.....###############"});
    for (int fx = 1; fx <= 5; ++fx)
        for (int fy = 1; fy <= 4; ++fy) {
            Position from(fx, fy);
            if (plan[fx][fy] == Mur) continue;
            v10::StepMap map;
            v10::FloodSteps(map, plan, from);
            for (int tx = 0; tx <= 6; ++tx)
                for (int ty = 0; ty <= 5; ++ty) {
                    Position target(tx, ty);
                    if (target == from) continue;
                    Position expected = RecursiveWalkBack(map, target, from);
                    if (expected == Position(0, 0)) expected = from;   // no way: stay
                    EXPECT_EQ(v10::WalkBack(map, target, from), expected)
                        << "from (" << fx << ", " << fy << ") to (" << tx << ", " << ty << ")";
                }
        }
}

TEST(MazechaseV10, TheWalkBackAcrossAWideRoomIsQuickAndStaysForWhatItCannotReach) {
    Plan plan = RoomPlan();
    v10::StepMap map;
    v10::FloodSteps(map, plan, Position(1, 1));
    // Millions of shortest paths: the walk takes one, leftwards along the
    // bottom row then up the first column.
    EXPECT_EQ(v10::WalkBack(map, Position(19, 14), Position(1, 1)), Position(1, 2));
    EXPECT_EQ(v10::WalkBack(map, Position(2, 1), Position(1, 1)), Position(2, 1));
    EXPECT_EQ(v10::WalkBack(map, Position(1, 1), Position(1, 1)), Position(1, 1));
    EXPECT_EQ(v10::WalkBack(map, Position(0, 5), Position(1, 1)), Position(1, 1));    // a wall
    EXPECT_EQ(v10::WalkBack(map, Position(30, 5), Position(1, 1)), Position(1, 1));    // off the grid
    EXPECT_EQ(v10::WalkBack(map, Position(-1, -1), Position(1, 1)), Position(1, 1));
}

TEST(MazechaseV10, AGhostAtItsCornerNextPatrolsAlongASideNeverAcrossTheDiagonal) {
    Plan plan = RoomPlan();
    struct Case {
        std::vector<int> corners;   // RandomCorner draws after the one of Init
        Position answer;
        int draws;
    } cases[] = {
        {{1}, Position(1, 1), 1},      // (1, 1) again: it is there already
        {{2}, Position(2, 1), 1},      // (19, 1): along the top row
        {{3}, Position(1, 2), 1},      // (1, 14): down the first column
        {{4, 2}, Position(2, 1), 2},   // (19, 14) is refused and drawn again
        {{4, 4, 3}, Position(1, 2), 3},
    };
    for (const Case& c : cases) {
        std::vector<int> values{ValueFor(1, 1, 4)};   // Init's corner: (1, 1)
        for (int corner : c.corners) values.push_back(ValueFor(corner, 1, 4));
        ForcedRandom random(values);
        v10::PatrolFantome ghost;
        ghost.Init(plan);
        EXPECT_EQ(ghost.Play(1, 1, 0, GhostView(plan, Position(1, 1))), c.answer) << c.corners.front();
        EXPECT_EQ(random.draws(), 1 + c.draws) << c.corners.front();
    }
}

TEST(MazechaseV10, AGhostLeavesItsHouseSidewaysToColumnTenThenUp) {
    Plan plan;
    ASSERT_TRUE(ReadPlan(plan, ShippedPlanFile()));
    struct Case {
        Position at, answer;
    } cases[] = {
        {Position(8, 8), Position(9, 8)},   {Position(9, 8), Position(10, 8)}, {Position(11, 8), Position(10, 8)},
        {Position(10, 8), Position(10, 7)}, {Position(10, 7), Position(10, 6)}, {Position(10, 6), Position(10, 5)},
    };
    for (const Case& c : cases) {
        v10::PatrolFantome ghost;
        ghost.Init(plan);
        EXPECT_EQ(ghost.Play(c.at.x, c.at.y, 0, GhostView(plan, c.at)), c.answer) << c.at.x << ", " << c.at.y;
    }
}

TEST(MazechaseV10, AGhostChasesThePlayerInSightAndStepsAsideFromItUnderAVitamin) {
    Plan plan = RoomPlan();
    v10::PatrolFantome ghost;
    ghost.Init(plan);
    EXPECT_EQ(ghost.Play(5, 5, 0, GhostView(plan, Position(5, 5), Position(5, 9))), Position(5, 6));
    // Under a vitamin, next to the player: the first open way that is not the player's cell.
    EXPECT_EQ(ghost.Play(5, 5, 1, GhostView(plan, Position(5, 5), Position(5, 4))), Position(5, 6));
}

TEST(MazechaseV10, ThePlayerWalksToTheNearestPelletWithoutTheTunnel) {
    // The row is open across the grid's edges; the only pellet is 18 cells
    // away to the right, 3 through the tunnel to the left.
    Plan plan = PlanFromRows({"#####################", "                   . "});
    v10::NearestPelletGobbix player;
    player.Init(plan);
    EXPECT_EQ(player.Play(1, 1, 0, PlayerView(plan, Position(1, 1))), Position(2, 1));
}

TEST(MazechaseV10, ThePlayerThatHasSeenEveryPelletEatenStays) {
    Plan plan = RoomPlan();
    v10::NearestPelletGobbix player;
    player.Init(plan);
    Plan eaten = plan;
    for (int x = 1; x < 20; ++x)
        for (int y = 1; y < 15; ++y) eaten[x][y] = Rien;
    // From a crossing of the room's rows and columns it sees only its own row
    // and column; they are empty, the rest is still believed full.
    EXPECT_NE(player.Play(5, 5, 0, PlayerView(eaten, Position(5, 5))), Position(5, 5));
    // A plan whose only pellets lie in its row and column, seen eaten.
    Plan cross = RoomPlan();
    for (int x = 1; x < 20; ++x)
        for (int y = 1; y < 15; ++y)
            if (x != 5 && y != 5) cross[x][y] = Mur;
    v10::NearestPelletGobbix lonely;
    lonely.Init(cross);
    Plan crossEaten = cross;
    for (int x = 1; x < 20; ++x) crossEaten[x][5] = Rien;
    for (int y = 1; y < 15; ++y) crossEaten[5][y] = Rien;
    EXPECT_EQ(lonely.Play(5, 5, 0, PlayerView(crossEaten, Position(5, 5))), Position(5, 5));
}

TEST(MazechaseV10, ThePlayerHuntsTheGhostInSightUnderAVitaminAndStepsAsideFromOneNextToIt) {
    Plan plan = PlanFromRows({"#####################", "#...................#"});
    for (int x = 1; x < 20; ++x) plan[x][1] = Rien;
    plan[8][1] = Gomme;
    struct Case {
        int vitamin;
        Position ghost, answer;
    } cases[] = {
        {1, Position(14, 1), Position(11, 1)},   // towards the ghost, away from the pellet
        {0, Position(14, 1), Position(9, 1)},    // the pellet
        {0, Position(9, 1), Position(11, 1)},    // aside from the ghost on the way to the pellet
    };
    for (const Case& c : cases) {
        v10::NearestPelletGobbix player;
        player.Init(plan);
        EXPECT_EQ(player.Play(10, 1, c.vitamin, PlayerView(plan, Position(10, 1), {c.ghost})), c.answer)
            << "vitamin " << c.vitamin << ", ghost at x " << c.ghost.x;
    }
}

TEST(MazechaseV10, AGhostThatLosesSightOfThePlayerGoesWhereItLastSawIt) {
    // A player stepping out of sight and back again would otherwise lead the
    // ghost to and fro between it and the corner for ever.
    Plan plan = PlanFromRows({"#####################", "#.#######.###########", "#.#######.###########",
                              "#.........###########"});
    ForcedRandom random(ValueFor(1, 1, 4));   // patrols towards (1, 1), to the left
    v10::PatrolFantome ghost;
    ghost.Init(plan);
    EXPECT_EQ(ghost.Play(7, 3, 0, GhostView(plan, Position(7, 3), Position(9, 3))), Position(8, 3));
    // The player went up the side way, out of the ghost's sight.
    EXPECT_EQ(ghost.Play(8, 3, 0, GhostView(plan, Position(8, 3), Position(9, 2))), Position(9, 3));
    // There it sees it again.
    EXPECT_EQ(ghost.Play(9, 3, 0, GhostView(plan, Position(9, 3), Position(9, 1))), Position(9, 2));
    // Once at the last cell seen with nobody in sight, it patrols again.
    EXPECT_EQ(ghost.Play(9, 1, 0, GhostView(plan, Position(9, 1))), Position(9, 2));
}

TEST(MazechaseV10, AGhostChasesAPlayerSeenThroughTheTunnelAlongItsLineOfSight) {
    // The row is open across the edges and closed in its middle.
    Plan plan = PlanFromRows({"#####################", "..........#.........."});
    ForcedRandom random(ValueFor(3, 1, 4));   // its corner (1, 14) is a wall: no patrol to follow
    v10::PatrolFantome ghost;
    ghost.Init(plan);
    // The player is two cells to the left across the edge, at (20, 1).
    EXPECT_EQ(ghost.Play(1, 1, 0, GhostView(plan, Position(1, 1), Position(20, 1))), Position(0, 1));
    EXPECT_EQ(ghost.Play(0, 1, 0, GhostView(plan, Position(0, 1), Position(20, 1))), Position(20, 1));
    // Out of sight again: its map has no way there, nor to its corner; it waits.
    EXPECT_EQ(ghost.Play(0, 1, 0, GhostView(plan, Position(0, 1))), Position(0, 1));
}
