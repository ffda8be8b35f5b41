// Version 2: the bounded flood behind DirectionTo, the view scan and the
// agents' goals, flights and remembered pellets.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plan_fixtures.h"
#include "strategies/v2_agents.h"

using namespace view_fixtures;

namespace {

bool IsOneStep(Position a, Position b) {
    for (int d = 0; d < DirectionCount; ++d)
        if (Neighbour(a, d) == b) return true;
    return false;
}

}  // namespace

TEST(MazechaseVersion2, DirectionToPointsBackAlongTheFloodAndIsNoneWhereItDidNotReach) {
    // Row 1: x 0..9 open, a pocket at x 11..14, x 16..20 open and joined to x 0 across the edge.
    const Plan corridor = PlanFromRows({"#####################", "..........#    #....."});
    EXPECT_EQ(v2::DirectionTo(corridor, Position(8, 1), Position(2, 1)), Left);
    EXPECT_EQ(v2::DirectionTo(corridor, Position(2, 1), Position(8, 1)), Right);
    EXPECT_EQ(v2::DirectionTo(corridor, Position(17, 1), Position(2, 1)), Right);   // across the edge
    EXPECT_EQ(v2::DirectionTo(corridor, Position(2, 1), Position(2, 1)), v2::NoDirection);    // on the source
    EXPECT_EQ(v2::DirectionTo(corridor, Position(12, 1), Position(2, 1)), v2::NoDirection);   // walled off
}

TEST(MazechaseVersion2, PassTwoExpandsOnlyTheFirstTwoOfThreeNeighbours) {
    // The source (5,5) opens up, down and right. Up and down each lead to two
    // cells, so pass 2 lists four cells over the right neighbour, which is
    // never expanded: the corridor behind it stays out of the flood.
    const Plan plan = PlanFromRows({"#####################", "#####################", "#####################",
                                    "#####.###############", "####..###############", "#####....############",
                                    "####..###############", "#####.###############"});
    const Position source(5, 5);
    EXPECT_EQ(v2::DirectionTo(plan, Position(5, 4), source), Down);
    EXPECT_EQ(v2::DirectionTo(plan, Position(4, 4), source), Right);
    EXPECT_EQ(v2::DirectionTo(plan, Position(4, 6), source), Right);
    EXPECT_EQ(v2::DirectionTo(plan, Position(6, 5), source), Left);
    EXPECT_EQ(v2::DirectionTo(plan, Position(7, 5), source), v2::NoDirection);
    EXPECT_EQ(v2::DirectionTo(plan, Position(8, 5), source), v2::NoDirection);
    // With nothing behind the up neighbour, the right one keeps its slot in
    // the list and is expanded on pass 3.
    Plan shorter = plan;
    shorter[5][3] = Mur;
    shorter[4][4] = Mur;
    EXPECT_EQ(v2::DirectionTo(shorter, Position(8, 5), source), Left);
}

TEST(MazechaseVersion2, ScanViewStopsAtTheAgentItLooksForAndNotesTheFirstPellet) {
    // A cross centred on (5,3): pellets up, a vitamin then a pellet down,
    // pellets left and right, empty cells at both ends of the row.
    const Plan plan = PlanFromRows({"#####################", "#####.###############", "#####.###############",
                                    "#  .. ..  #", "#####o###############", "#####.###############"});
    const Position me(5, 3);
    v2::ViewScan scan;
    EXPECT_EQ(v2::ScanView(plan, 5, 3, PlayerView(plan, me), v2::LookForGhosts, scan), v2::ScanPellet);
    EXPECT_EQ(scan.pellet, Position(5, 2));
    EXPECT_FALSE(scan.ghostSeen);

    EXPECT_EQ(v2::ScanView(plan, 5, 3, PlayerView(plan, me, {Position(7, 3)}), v2::LookForGhosts, scan),
              v2::ScanGhost);
    EXPECT_EQ(scan.ghost, Position(7, 3));

    EXPECT_EQ(v2::ScanView(plan, 5, 3, GhostView(plan, me, Position(3, 3)), v2::LookForPlayer, scan),
              v2::ScanPlayer);
    EXPECT_EQ(scan.player, Position(3, 3));

    const Plan bare = PlanFromRows({"#####################", "#         #"});
    EXPECT_EQ(v2::ScanView(bare, 5, 1, PlayerView(bare, Position(5, 1)), v2::LookForGhosts, scan), v2::ScanNothing);

    // The empty cells in sight, and the player's own, become Rien; pellets stay.
    Plan memory = PlanFromRows({"#####################", "#####.###############", "#####.###############",
                                "#.........#", "#####o###############", "#####.###############"});
    v2::MarkEmptyFromView(5, 3, memory, PlayerView(plan, me));
    for (int x : {1, 2, 5, 8, 9}) EXPECT_EQ(memory[x][3], Rien) << x;
    for (int x : {3, 4, 6, 7}) EXPECT_EQ(memory[x][3], Gomme) << x;
}

TEST(MazechaseVersion2, GhostHeadsForTheDoorFirstThenForGoalsAwayFromRowAndColumnZero) {
    Plan plan;
    ASSERT_TRUE(ReadPlan(plan, ShippedPlanFile()));
    v2::Ghost fresh;
    fresh.Init(plan);
    EXPECT_EQ(fresh.Goal(), Position(10, 5));
    EXPECT_EQ(fresh.Play(10, 7, 0, GhostView(plan, Position(10, 7), Position(10, 10))), Position(10, 6));

    // Every cell open: goals drawn from the goal cell never lie in column 0 or row 0.
    std::vector<const char*> open(16, ".....................");
    const Plan all = PlanFromRows({open[0], open[1], open[2], open[3], open[4], open[5], open[6], open[7], open[8],
                                   open[9], open[10], open[11], open[12], open[13], open[14], open[15]});
    int lowestX = 99, lowestY = 99;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SeedGameRandom(seed);
        v2::Ghost ghost;
        ghost.Init(all);
        const Position next = ghost.Play(10, 5, 0, GhostView(all, Position(10, 5), Nowhere));
        const Position goal = ghost.Goal();
        ASSERT_GE(goal.x, 1);
        ASSERT_GE(goal.y, 1);
        lowestX = std::min(lowestX, goal.x);
        lowestY = std::min(lowestY, goal.y);
        if (goal != Position(10, 5)) {
            EXPECT_TRUE(IsOneStep(Position(10, 5), next));
        }
    }
    EXPECT_EQ(lowestX, 1);
    EXPECT_EQ(lowestY, 1);
}

TEST(MazechaseVersion2, GhostChasesThePlayerItSeesFleesItUnderAVitaminAndGivesUpUnreachableGoals) {
    const Plan row = PlanFromRows({"#####################", "#...................#"});
    v2::Ghost chaser;
    chaser.Init(row);
    EXPECT_EQ(chaser.Play(5, 1, 0, GhostView(row, Position(5, 1), Position(9, 1))), Position(6, 1));
    EXPECT_EQ(chaser.Goal(), Position(9, 1));

    v2::Ghost fleeing;
    fleeing.Init(row);
    // Toward the player is right; the next direction (left) is tried first.
    EXPECT_EQ(fleeing.Play(5, 1, 1, GhostView(row, Position(5, 1), Position(9, 1))), Position(4, 1));

    // A pocket the flood from (10,5) never reaches: the ghost waits and drops the goal.
    const Plan pocket = PlanFromRows({"#####################", "#...#################"});
    v2::Ghost stuck;
    stuck.Init(pocket);
    EXPECT_EQ(stuck.Play(2, 1, 0, GhostView(pocket, Position(2, 1), Nowhere)), Position(2, 1));
    EXPECT_EQ(stuck.Goal(), Position(2, 1));
    SeedGameRandom(8);
    const Position next = stuck.Play(2, 1, 0, GhostView(pocket, Position(2, 1), Nowhere));
    EXPECT_TRUE(next.y == 1 && next.x >= 1 && next.x <= 3);
}

TEST(MazechaseVersion2, PlayerGoesOnOnceInTheWayItFledBeforeFollowingAPelletBehind) {
    std::vector<const char*> rows(16, "##### ###############");
    rows[0] = rows[15] = "#####################";
    rows[12] = "#####.###############";
    const Plan column = PlanFromRows({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7],
                                      rows[8], rows[9], rows[10], rows[11], rows[12], rows[13], rows[14], rows[15]});
    v2::Player player;
    player.Init(column);
    EXPECT_EQ(player.Play(5, 8, 0, PlayerView(column, Position(5, 8), {Position(5, 10)})), Position(5, 7));
    EXPECT_EQ(player.ReverseDirection(), Down);
    EXPECT_EQ(player.Play(5, 7, 0, PlayerView(column, Position(5, 7))), Position(5, 6));
    EXPECT_EQ(player.ReverseDirection(), v2::NoDirection);
    EXPECT_EQ(player.Play(5, 6, 0, PlayerView(column, Position(5, 6))), Position(5, 7));
}

TEST(MazechaseVersion2, PlayerSkipsPelletsBehindTheDoorThenFallsBackToTheFirstOpenNeighbour) {
    // The player on (10,5) above the door; a pellet behind it at (10,7).
    const char* wall = "#####################";
    const Plan doorOnly = PlanFromRows({wall, wall, wall, wall, "########## ##########", "########## ##########",
                                        "##########D##########", "##########.##########"});
    v2::Player alone;
    alone.Init(doorOnly);
    EXPECT_EQ(alone.Play(10, 5, 0, PlayerView(doorOnly, Position(10, 5))), Position(10, 4));

    // A second remembered pellet, out of sight round a corner, comes next.
    const Plan twoPellets = PlanFromRows({wall, wall, wall, "##############.######", "########## ### ######",
                                          "##########     ######", "##########D##########",
                                          "##########.##########"});
    v2::Player player;
    player.Init(twoPellets);
    EXPECT_EQ(player.Play(10, 5, 0, PlayerView(twoPellets, Position(10, 5))), Position(11, 5));
}

TEST(MazechaseVersion2, PlayerHuntsUnderAVitaminFleesWithoutOneAndStaysWhenWalledIn) {
    const Plan row = PlanFromRows({"#####################", "#   ...............#"});
    v2::Player hunter;
    hunter.Init(row);
    EXPECT_EQ(hunter.Play(5, 1, 1, PlayerView(row, Position(5, 1), {Position(9, 1)})), Position(6, 1));
    v2::Player runner;
    runner.Init(row);
    EXPECT_EQ(runner.Play(5, 1, 0, PlayerView(row, Position(5, 1), {Position(9, 1)})), Position(4, 1));
    EXPECT_EQ(runner.ReverseDirection(), Right);

    const Plan cell = PlanFromRows({"#####################", "### #################"});
    v2::Player shut;
    shut.Init(cell);
    EXPECT_EQ(shut.Play(3, 1, 0, PlayerView(cell, Position(3, 1))), Position(3, 1));
}
