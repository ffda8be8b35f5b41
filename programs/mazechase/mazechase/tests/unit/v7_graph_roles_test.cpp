// Version 7: the cell graph, shortest paths and routes; the ghost's roles
// (start, house exit, guarding, ambush, hiding) and the player's choices
// (running to a vitamin, keeping still, charging, small pellet groups).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_fixtures.h"
#include "move_rules.h"
#include "strategies/v7_cell_graph.h"
#include "strategies/v7_ghost.h"
#include "strategies/v7_player.h"
#include "strategies/v7_sight.h"

namespace {

using namespace v7;

const Position Hidden(0, 0);   // a wall cell no ray reaches: an agent there is out of sight
const char* Wall = "#####################";

Plan ShippedPlan() {
    Plan plan;
    EXPECT_TRUE(ReadPlan(plan, ShippedPlanFile()));
    return plan;
}

Position GhostMove(RoleFantome& ghost, const Plan& plan, Position at, int vitamin = 0, Position player = Hidden) {
    View view;
    Position ghosts[4] = {at, Hidden, Hidden, Hidden};
    BuildView(view, at, plan, player, ghosts, true);
    return ghost.Play(at.x, at.y, vitamin, view);
}

Position PlayerMove(GraphGobbix& player, const Plan& plan, Position at, int vitamin = 0,
                    Position ghost = Hidden) {
    View view;
    Position ghosts[4] = {ghost, Hidden, Hidden, Hidden};
    BuildView(view, at, plan, at, ghosts, false);
    return player.Play(at.x, at.y, vitamin, view);
}

// Plays the ghost's moves as the engine would judge them.
Position Follow(RoleFantome& ghost, const Plan& plan, Position at, int vitamin, int moves) {
    for (int i = 0; i < moves; ++i) at = JudgeFantomeMove(plan, at, GhostMove(ghost, plan, at, vitamin));
    return at;
}

}  // namespace

TEST(V7Graph, EdgesNodesAndNeighboursComeInScanOrder) {
    Plan plan = PlanFromRows({Wall, "#..##################", "#..##################", Wall});
    CellGraph graph;
    graph.Build(plan, [](int code) { return code < Mur; }, false);
    EXPECT_EQ(graph.Nodes(), (std::vector<Position>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    using Edge = std::pair<Position, Position>;
    EXPECT_EQ(graph.Edges(), (std::vector<Edge>{{{1, 1}, {1, 2}}, {{2, 1}, {2, 2}}, {{1, 1}, {2, 1}}, {{1, 2}, {2, 2}}}));
    EXPECT_EQ(graph.NeighboursOf(graph.NodeOf({2, 2})), (std::vector<Position>{{2, 1}, {1, 2}}));

    // Two shortest paths to (2, 2): the one through the earlier node, (2, 1).
    PathTable paths;
    paths.ShortestPaths(graph, {1, 1});
    EXPECT_EQ(paths.DistanceTo({2, 2}), 2);
    EXPECT_EQ(paths.PathTo({2, 2}), (std::vector<Position>{{2, 1}, {2, 2}}));
    EXPECT_TRUE(paths.PathTo({1, 1}).empty());
    // Cells outside the graph have no distance and no path (they used to be
    // looked up at index -1).
    EXPECT_EQ(paths.DistanceTo({0, 0}), Unreached);
    EXPECT_TRUE(paths.PathTo({5, 5}).empty());
    paths.ShortestPaths(graph, {0, 0});
    EXPECT_EQ(paths.DistanceTo({2, 2}), Unreached);
}

TEST(V7Graph, TheTunnelJoinsTheGhostsGraphAlwaysAndThePlayersWhenOpen) {
    Plan plan = PlanFromRows({Wall, Wall, Wall, Wall, Wall, Wall, Wall, " ..######## #######. "});
    CellGraph ghostGraph, playerGraph;
    ghostGraph.Build(plan, [](int code) { return code != Mur; }, true);
    playerGraph.Build(plan, [](int code) { return code < Vitamine; }, false);
    PathTable paths;
    paths.ShortestPaths(playerGraph, {2, 7});
    EXPECT_EQ(paths.DistanceTo({19, 7}), 4);
    EXPECT_EQ(paths.PathTo({19, 7}), (std::vector<Position>{{1, 7}, {0, 7}, {20, 7}, {19, 7}}));
    EXPECT_EQ(paths.DistanceTo({11, 7}), Unreached);

    plan[20][7] = Mur;
    playerGraph.Build(plan, [](int code) { return code < Vitamine; }, false);
    ghostGraph.Build(plan, [](int code) { return code != Mur; }, true);
    EXPECT_NE(playerGraph.Edges().back(), std::make_pair(TunnelWest, TunnelEast));
    EXPECT_EQ(ghostGraph.Edges().back(), std::make_pair(TunnelWest, TunnelEast));
    // The ghost's tunnel edge to a wall leads nowhere.
    paths.ShortestPaths(ghostGraph, {2, 7});
    EXPECT_EQ(paths.DistanceTo({19, 7}), Unreached);
    EXPECT_EQ(paths.DistanceTo({0, 7}), 2);
}

TEST(V7Route, PopFillAndLoad) {
    RouteQueue route;
    route.Fill({5, 5});
    route[0] = {4, 5};
    route.Load({{6, 5}, {7, 5}, {7, 6}});
    EXPECT_EQ(route[0], Position(4, 5));
    EXPECT_EQ(route[1], Position(6, 5));
    EXPECT_EQ(route[3], Position(7, 6));
    EXPECT_EQ(route[30], Position(7, 6));
    route.Pop();
    EXPECT_EQ(route[0], Position(6, 5));
    EXPECT_EQ(route[1], Position(7, 5));
    EXPECT_EQ(route[30], Position(7, 6));
    // A path longer than the route fills it and stops.
    std::vector<Position> longPath;
    for (int i = 0; i < 40; ++i) longPath.push_back({i % 21, 3});
    route.Load(longPath);
    EXPECT_EQ(route[30], Position(29 % 21, 3));
    route.Load({});   // nothing to load: unchanged
    EXPECT_EQ(route[1], Position(0, 3));
}

TEST(V7Sight, HidingCellsAreTheShippedMazesPockets) {
    Plan plan = ShippedPlan();
    std::vector<Position> hiding;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (IsHidingCell(plan, {x, y})) hiding.push_back({x, y});
    EXPECT_EQ(hiding, (std::vector<Position>{{9, 2}, {9, 13}, {11, 2}, {11, 13}}));
    EXPECT_EQ(OpenRayCount(plan, {9, 2}), 2);         // one cell up, one down
    EXPECT_EQ(OpenNeighbourCount(plan, {9, 2}), 4);
    EXPECT_FALSE(IsTurnCell(plan, {10, 5}));   // above the door
    EXPECT_TRUE(IsTurnCell(plan, {4, 3}));
    EXPECT_FALSE(IsTurnCell(plan, {2, 3}));
    // A row without wall or door is counted once round each way.
    Plan open = PlanFromRows({Wall, ".....................", Wall});
    EXPECT_EQ(OpenRayCount(open, {3, 1}), 42);
}

TEST(V7Ghost, StartCellsGiveRolesAndTheWayOutLeadsAboveTheDoor) {
    Plan plan = ShippedPlan();
    const int roles[4] = {2, 3, 1, 4};
    for (int x = 8; x <= 11; ++x) {
        RoleFantome ghost;
        ghost.Init(plan);
        EXPECT_EQ(GhostMove(ghost, plan, {x, 8}), Position(x, 7)) << x;
        EXPECT_EQ(ghost.Role(), roles[x - 8]) << x;
        // Then by the shortest way to (10, 5), through the door.
        std::vector<Position> way;
        Position at(x, 7);
        for (int i = 0; i < 6 && at != Position(10, 5); ++i) {
            at = JudgeFantomeMove(plan, at, GhostMove(ghost, plan, at));
            way.push_back(at);
        }
        EXPECT_EQ(at, Position(10, 5)) << x;
        EXPECT_EQ(way.size(), static_cast<size_t>(2 + (x < 10 ? 10 - x : x - 10) + 1) - 1) << x;
    }
    RoleFantome ghost;
    ghost.Init(plan);
    EXPECT_EQ(GhostMove(ghost, plan, {10, 6}, 1), Position(10, 6));   // under a vitamin: stays on the door
    EXPECT_EQ(GhostMove(ghost, plan, {10, 6}, 0), Position(10, 5));
}

TEST(V7Ghost, GuardsTheNearestJunctionPelletWhileManyAreLeftElseTheNearestPellet) {
    // The ghost at (4, 5): a plain pellet right next to it, a junction pellet
    // (1, 5) three cells to the left. Separate rows of pellets make the count.
    auto planWith = [](int fillerRows) {
        std::vector<std::string> rows = {Wall, Wall, Wall, Wall, "#.###################", "#..  ..##############",
                                         Wall, Wall, Wall};
        for (int i = 0; i < fillerRows; ++i) rows.push_back("#...................#");
        std::vector<const char*> pointers;
        for (const std::string& row : rows) pointers.push_back(row.c_str());
        Plan plan = PlanFromRows({});
        for (size_t y = 0; y < pointers.size(); ++y)
            for (int x = 0; x < PlanWidth; ++x) {
                char c = pointers[y][x];
                plan[x][y] = c == '.' ? Gomme : c == ' ' ? Rien : Mur;
            }
        return plan;
    };
    Plan many = planWith(5);   // 100 pellets
    ASSERT_GE(CountGommes(many), 80);
    RoleFantome guard;
    guard.Init(many);
    std::vector<Position> moves;
    Position at(4, 5);
    for (int i = 0; i < 5; ++i) {
        at = JudgeFantomeMove(many, at, GhostMove(guard, many, at));
        moves.push_back(at);
    }
    EXPECT_EQ(moves, (std::vector<Position>{{3, 5}, {2, 5}, {1, 5}, {1, 5}, {1, 5}}));
    EXPECT_TRUE(guard.Guarding());

    Plan few = planWith(3);   // 62 pellets
    ASSERT_LT(CountGommes(few), 80);
    RoleFantome eater;
    eater.Init(few);
    EXPECT_EQ(Follow(eater, few, {4, 5}, 0, 1), Position(5, 5));
    EXPECT_EQ(Follow(eater, few, {5, 5}, 0, 3), Position(5, 5));   // done: it keeps that pellet
    EXPECT_FALSE(eater.Guarding());
}

TEST(V7Ghost, AGuardSeeingThePlayerDownTheCorridorStepsAsideAndWaits) {
    // A vertical corridor x = 5, the junction pellet (5, 7) with a side cell
    // to its right (or, second case, to its left); many pellets walled off.
    for (int side : {6, 4}) {
        Plan plan = PlanFromRows({});
        for (int y = 1; y <= 14; ++y) {
            plan[5][y] = y >= 2 && y <= 12 ? Rien : Mur;
            for (int x = 9; x <= 19; ++x) plan[x][y] = Gomme;
        }
        plan[5][7] = Gomme;
        plan[side][7] = Rien;
        RoleFantome ghost;
        ghost.Init(plan);
        EXPECT_EQ(GhostMove(ghost, plan, {5, 8}), Position(5, 7));
        ASSERT_TRUE(ghost.Guarding());
        // The player comes down the corridor, four cells above (d = 3).
        EXPECT_EQ(GhostMove(ghost, plan, {5, 7}, 0, {5, 3}), Position(side, 7)) << side;
        EXPECT_EQ(ghost.WaitCounter(), 4);
        EXPECT_FALSE(ghost.Guarding());
        // It waits there, then goes back to its pellet.
        std::vector<Position> moves;
        Position at(side, 7);
        for (int i = 0; i < 4; ++i) {
            at = JudgeFantomeMove(plan, at, GhostMove(ghost, plan, at));
            moves.push_back(at);
        }
        EXPECT_EQ(moves, (std::vector<Position>{{side, 7}, {side, 7}, {side, 7}, {5, 7}})) << side;
    }
}

TEST(V7Ghost, UnderAVitaminEachRoleHidesInItsQuarterAndStaysThere) {
    Plan plan = ShippedPlan();
    struct Case {
        int startX, role;
        Position pocket;
    } cases[] = {{10, 1, {9, 13}}, {8, 2, {9, 2}}, {9, 3, {11, 2}}, {11, 4, {11, 13}}};
    for (const Case& c : cases) {
        RoleFantome ghost;
        ghost.Init(plan);
        Position at = Follow(ghost, plan, {c.startX, 8}, 0, 1);
        for (int i = 0; i < 8 && at != Position(10, 5); ++i) at = Follow(ghost, plan, at, 0, 1);
        ASSERT_EQ(at, Position(10, 5));
        EXPECT_EQ(ghost.Role(), c.role);
        at = Follow(ghost, plan, at, 1, 30);
        EXPECT_EQ(at, c.pocket) << "role " << c.role;
        EXPECT_TRUE(ghost.Hidden());
        EXPECT_EQ(Follow(ghost, plan, at, 1, 5), c.pocket);
    }
}

TEST(V7Player, NextToAGhostItRunsForAVitaminAndTwoCellsAwayItKeepsStill) {
    Plan plan = PlanFromRows({Wall, Wall, Wall, Wall, Wall, "#o.................o#", Wall});
    struct Case {
        Position ghost, expected;
    } cases[] = {
        {{9, 5}, {7, 5}},    // ghost on the right: to the vitamin on the left
        {{7, 5}, {9, 5}},    // ghost on the left: to the one on the right
        {{10, 5}, {8, 5}},   // two cells away: still
        {{6, 5}, {8, 5}},
    };
    for (const Case& c : cases) {
        GraphGobbix player;
        player.Init(plan);
        EXPECT_EQ(PlayerMove(player, plan, {8, 5}, 0, c.ghost), c.expected) << c.ghost.x;
    }
    // Three cells away it goes on eating.
    GraphGobbix player;
    player.Init(plan);
    Position next = PlayerMove(player, plan, {8, 5}, 0, {11, 5});
    EXPECT_NE(next, Position(8, 5));
}

TEST(V7Player, UnderAVitaminItChargesAGhostInAStraightLine) {
    Plan plan = PlanFromRows({Wall, Wall, Wall, Wall, Wall, "#...................#", Wall});
    GraphGobbix player;
    player.Init(plan);
    EXPECT_EQ(PlayerMove(player, plan, {5, 5}, 1, {9, 5}), Position(6, 5));
    EXPECT_TRUE(player.Committed());
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(player.Route()[i], Position(5 + i, 5)) << i;
    // The ghost slips out of sight: the charge goes on to its cell.
    std::vector<Position> moves;
    Position at(6, 5);
    for (int i = 0; i < 3; ++i) {
        at = PlayerMove(player, plan, at, 1);
        moves.push_back(at);
    }
    EXPECT_EQ(moves, (std::vector<Position>{{7, 5}, {8, 5}, {9, 5}}));
}

TEST(V7Player, AmongEquallyNearPelletsTheSmallerGroupIsEatenFirst) {
    struct Case {
        const char* row;
        Position expected;
    } cases[] = {
        {"######...   .########", {11, 5}},   // three on the left, one on the right
        {"########.   ...######", {9, 5}},    // one on the left, three on the right
    };
    for (const Case& c : cases) {
        Plan plan = PlanFromRows({Wall, Wall, Wall, Wall, Wall, c.row, Wall});
        GraphGobbix player;
        player.Init(plan);
        EXPECT_EQ(PlayerMove(player, plan, {10, 5}), c.expected) << c.row;
    }
}

TEST(V7Player, AVitaminUnderfootWithNowhereToGoBackDoesNotHoldThePlayer) {
    // Fresh agents start with (0, 0) as the cell they came from; going back
    // there would be refused for ever, the vitamin list never updated.
    Plan plan = PlanFromRows({Wall, Wall, Wall, Wall, Wall, "#.......o...........#", Wall});
    GraphGobbix player;
    player.Init(plan);
    Position at(8, 5);
    Position next = PlayerMove(player, plan, at);
    EXPECT_NE(next, at);
    EXPECT_TRUE(IsStayOrSingleStep(at, next));
}
