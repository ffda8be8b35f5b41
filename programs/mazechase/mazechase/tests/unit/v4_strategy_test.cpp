// Version 4: numbered cells and their floods, the exploring ghost and the
// player that keeps clear of remembered ghosts.
#include <gtest/gtest.h>

#include <vector>

#include "plan_fixtures.h"
#include "strategies/v4_agents.h"

using namespace view_fixtures;

namespace {

bool IsOneStep(Position a, Position b) {
    for (int d = 0; d < DirectionCount; ++d)
        if (Neighbour(a, d) == b) return true;
    return false;
}

std::vector<int> Nodes(std::initializer_list<Position> cells) {
    std::vector<int> nodes;
    for (const Position& p : cells) nodes.push_back(v4::NodeOf(p));
    return nodes;
}

}  // namespace

TEST(MazechaseVersion4, NodesWrapOnBothAxesAndFloodsTryUpDownLeftRight) {
    EXPECT_EQ(v4::NodeNeighbours(0), (std::array<int, 4>{315, 21, 20, 1}));
    EXPECT_EQ(v4::NodeNeighbours(335), (std::array<int, 4>{314, 20, 334, 315}));
    EXPECT_EQ(v4::CellOf(v4::NodeOf(Position(7, 11))), Position(7, 11));

    // A square round a wall: two shortest paths from (2,2) to (4,4); going
    // down is tried before going right.
    const Plan plan = PlanFromRows({"#####################", "#####################", "##...################",
                                    "##.#.####.###########", "##...################"});
    auto open = [&](int n) { return plan[v4::CellOf(n).x][v4::CellOf(n).y] != Mur; };
    v4::Flood flood;
    v4::NodeFlood(v4::NodeOf(Position(2, 2)), open, flood);
    EXPECT_EQ(v4::TracePath(flood, v4::NodeOf(Position(4, 4))),
              Nodes({Position(2, 3), Position(2, 4), Position(3, 4), Position(4, 4)}));
    EXPECT_TRUE(v4::TracePath(flood, v4::NodeOf(Position(9, 3))).empty());   // cut off
    EXPECT_TRUE(v4::TracePath(flood, v4::NodeOf(Position(2, 2))).empty());   // the source

    v4::NodeFlood(v4::NodeOf(Position(3, 3)), open, flood);   // a wall: floods nothing
    EXPECT_EQ(flood.distance[v4::NodeOf(Position(2, 2))], -1);
}

TEST(MazechaseVersion4, GhostWalksToAPelletCellMarkingItsStepsAndKeepsItsPathWhenRefused) {
    const Plan plan = PlanFromRows({"#####################", "#.........#.........#", "#.#######.#.#######.#",
                                    "#...................#"});
    // A seed whose random target lies at least three steps away.
    v4::Ghost ghost;
    Position at(1, 1), next;
    for (unsigned seed = 1; seed < 100 && ghost.Path().size() < 2; ++seed) {
        SeedGameRandom(seed);
        ghost = v4::Ghost();
        ghost.Init(plan);
        next = ghost.Play(at.x, at.y, 0, GhostView(plan, at, Nowhere));
    }
    ASSERT_GE(ghost.Path().size(), 2u);
    const Position target = v4::CellOf(ghost.Path().back());
    EXPECT_EQ(plan[target.x][target.y], Gomme);
    // Refused by the engine: the next answer is the following cell of the
    // path, and the refused one counts as visited.
    const Position afterRefusal = v4::CellOf(ghost.Path().front());
    EXPECT_EQ(ghost.MemoryAt(next), Rien);
    EXPECT_EQ(ghost.Play(at.x, at.y, 0, GhostView(plan, at, Nowhere)), afterRefusal);
    at = afterRefusal;

    // Walking where it asks, it reaches the target; each cell it asks for is
    // marked visited (until a later view shows it again).
    while (!ghost.Path().empty()) {
        next = ghost.Play(at.x, at.y, 0, GhostView(plan, at, Nowhere));
        ASSERT_TRUE(IsOneStep(at, next));
        EXPECT_EQ(ghost.MemoryAt(next), Rien) << next.x << "," << next.y;
        at = next;
    }
    EXPECT_EQ(at, target);
}

TEST(MazechaseVersion4, GhostReplansTowardThePlayerInSightAndStaysWithNothingToExplore) {
    const Plan plan = Row("#...................#");
    v4::Ghost ghost;
    ghost.Init(plan);
    EXPECT_EQ(ghost.Play(5, 1, 0, GhostView(plan, Position(5, 1), Position(9, 1))), Position(6, 1));
    EXPECT_EQ(v4::CellOf(ghost.Path().back()), Position(9, 1));
    // Vitamins change nothing for it.
    v4::Ghost bold;
    bold.Init(plan);
    EXPECT_EQ(bold.Play(5, 1, 1, GhostView(plan, Position(5, 1), Position(2, 1))), Position(4, 1));

    const Plan bare = Row("#                   #");
    v4::Ghost idle;
    idle.Init(bare);
    EXPECT_EQ(idle.Play(5, 1, 0, GhostView(bare, Position(5, 1), Nowhere)), Position(5, 1));
}

TEST(MazechaseVersion4, PlayerKeepsClearOfTheCellHalfwayToAGhostWithoutAVitamin) {
    // Food at (8,1), two steps left, and at (15,1), five steps right.
    const Plan plan = Row("#       .      .    #");
    struct Case {
        Position ghost;
        int vitamin;
        Position expected;
        Position danger;
        const char* why;
    };
    const Case cases[] = {
        {{7, 1}, 0, {11, 1}, {9, 1}, "a ghost 3 cells left closes the cell 1 step left"},
        {{7, 1}, 1, {9, 1}, {9, 1}, "under a vitamin nothing is closed"},
        {{9, 1}, 0, {11, 1}, {9, 1}, "a ghost right beside closes its own cell, not the player's"},
        {{3, 1}, 0, {9, 1}, {7, 1}, "a ghost 7 cells left closes the cell 3 steps left"},
    };
    for (const Case& c : cases) {
        v4::Player player;
        player.Init(plan);
        EXPECT_EQ(player.Play(10, 1, c.vitamin, PlayerView(plan, Position(10, 1), {c.ghost})), c.expected) << c.why;
        ASSERT_EQ(player.GhostMemories().size(), 1u) << c.why;
        EXPECT_EQ(player.GhostMemories()[0].danger, v4::NodeOf(c.danger)) << c.why;
    }
}

TEST(MazechaseVersion4, RememberedGhostsCloseInOnWhereThePlayerWasAndAreForgottenAfterFourMoves) {
    const Plan plan = Row("#       .      .    #");
    v4::Player player;
    player.Init(plan);
    player.Play(10, 1, 0, PlayerView(plan, Position(10, 1), {Position(7, 1)}));
    std::vector<Position> estimates;
    for (int move = 0; move < 3; ++move) {
        player.Play(10, 1, 0, PlayerView(plan, Position(10, 1)));
        ASSERT_EQ(player.GhostMemories().size(), 1u);
        estimates.push_back(v4::CellOf(player.GhostMemories()[0].estimate));
    }
    EXPECT_EQ(estimates, (std::vector<Position>{Position(8, 1), Position(9, 1), Position(10, 1)}));
    // Standing on the player's own cell, the estimate closes nothing: the player can still move.
    EXPECT_EQ(player.GhostMemories()[0].danger, v4::NoNode);
    player.Play(10, 1, 0, PlayerView(plan, Position(10, 1)));
    EXPECT_TRUE(player.GhostMemories().empty());
}

TEST(MazechaseVersion4, PlayerPrefersVitaminsThenPelletsAndWithoutFoodHeadsForThreeOne) {
    // A vitamin 5 steps left, a pellet 2 steps right.
    const Plan food = Row("#    o    . .      #");
    for (int vitamin : {0, 1}) {
        v4::Player player;
        player.Init(food);
        EXPECT_EQ(player.Play(10, 1, vitamin, PlayerView(food, Position(10, 1))), Position(9, 1)) << vitamin;
    }
    // Food not seen yet counts: the nearest cell that might hold some.
    // Food not seen yet counts: the nearest cell that may hold some lies
    // round the corner, out of sight.
    const char* wall = "#####################";
    const Plan start = PlanFromRows({wall, "#..........##########", "##########.##########", "##########.........##"});
    const Plan now = PlanFromRows({wall, "#          ##########", "##########.##########", "##########.........##"});
    v4::Player unsure;
    unsure.Init(start);
    EXPECT_EQ(unsure.Play(5, 1, 0, PlayerView(now, Position(5, 1))), Position(6, 1));

    const Plan bare = Row("#                   #");
    v4::Player lost;
    lost.Init(bare);
    EXPECT_EQ(lost.Play(6, 1, 0, PlayerView(bare, Position(6, 1))), Position(5, 1));
    EXPECT_EQ(lost.Play(3, 1, 0, PlayerView(bare, Position(3, 1))), Position(3, 1));

    // A row open all round shows the player itself at the end of its rays; it still moves.
    const Plan open = Row(".....................");
    v4::Player round;
    round.Init(open);
    EXPECT_EQ(round.Play(5, 1, 0, PlayerView(open, Position(5, 1))), Position(4, 1));
}
