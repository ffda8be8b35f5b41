// Version 1: distance maps without vertical wrap, the step choices, the
// pellet scores and the agents' reactions to what they see.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "plan_fixtures.h"
#include "strategies/v1_agents.h"

using namespace view_fixtures;

namespace {

}  // namespace

TEST(MazechaseVersion1, DistanceMapWrapsAcrossColumnsButNotAcrossRows) {
    // Rows 0 and 15 open: the maze wraps there, version 1 does not.
    std::vector<const char*> rows(16, "#.#########.#########");
    rows[0] = rows[15] = ".....................";
    Plan plan = PlanFromRows({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8],
                              rows[9], rows[10], rows[11], rows[12], rows[13], rows[14], rows[15]});
    const v1::DistanceGrid d = v1::DistanceMap(1, 0, plan);
    EXPECT_EQ(d[1][0], 0);
    EXPECT_EQ(d[0][0], 1);
    EXPECT_EQ(d[20][0], 2);   // across the side edge
    EXPECT_EQ(d[1][15], 15);  // down the column, not one step up across the edge
    EXPECT_EQ(d[11][15], 25);
    EXPECT_EQ(d[2][5], v1::WallDistance);

    // Steps and random moves of cells on those rows never leave the grid.
    EXPECT_EQ(v1::PathStep(1, 0, 1, 15, plan), Position(1, 1));
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SeedGameRandom(seed);
        Position p = v1::ChooseMove(5, 0, v1::BlockedAround(5, 0, plan), plan, Position(5, 0));
        EXPECT_TRUE(p == Position(4, 0) || p == Position(6, 0)) << p.x << "," << p.y;
    }
}

TEST(MazechaseVersion1, PathStepTakesTheLastShortestDirectionAndStaysWhenCutOff) {
    // A square loop: (2,2) to (4,4) round a wall at (3,3); a cut-off cell at (8,2).
    Plan plan = PlanFromRows({"#####################", "#####################", "##...###.############",
                              "##.#.################", "##...################"});
    // Two shortest ways from (2,2) to (4,4): down and right; right comes later.
    EXPECT_EQ(v1::PathStep(2, 2, 4, 4, plan), Position(3, 2));
    EXPECT_EQ(v1::PathStep(2, 2, 2, 2, plan), Position(2, 2));
    EXPECT_EQ(v1::PathStep(2, 2, 8, 2, plan), Position(2, 2));
    EXPECT_EQ(v1::DistanceMap(2, 2, plan)[8][2], v1::FarDistance);
}

TEST(MazechaseVersion1, ChooseMoveKeepsToUnblockedDirectionsAndStaysWhenWalledIn) {
    Plan plan = Row("#.....#...#.#########");
    // From (3,1): left and right are free, up and down walls.
    std::set<int> xs;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeedGameRandom(seed);
        Position p = v1::ChooseMove(3, 1, v1::BlockedAround(3, 1, plan), plan, Position(3, 1));
        xs.insert(p.x);
        EXPECT_EQ(p.y, 1);
    }
    EXPECT_EQ(xs, (std::set<int>{2, 4}));
    // A target that is free is taken as it is; a blocked one is not.
    EXPECT_EQ(v1::ChooseMove(3, 1, v1::BlockedAround(3, 1, plan), plan, Position(4, 1)), Position(4, 1));
    EXPECT_NE(v1::ChooseMove(3, 1, v1::BlockedAround(3, 1, plan), plan, Position(3, 0)), Position(3, 0));
    // A cell with walls all round: no endless draw, the agent stays.
    EXPECT_EQ(v1::ChooseMove(11, 1, v1::BlockedAround(11, 1, plan), plan, Position(11, 1)), Position(11, 1));
    // The door and the house cell below it count as blocked.
    Plan house = PlanFromRows({"#####################", "#####################", "#####################",
                               "#####################", "#####################", "##########.##########",
                               "#########.D.#########"});
    EXPECT_EQ(v1::BlockedAround(10, 5, house)[Down], Position(10, 6));
}

TEST(MazechaseVersion1, ViewReadingsFindTheLastCodeBeforeTheRayStopsAndRecordWhatIsSeen) {
    Plan plan = Row("#. ..o.#.............");
    const View view = PlayerView(plan, Position(1, 1), {Position(6, 1)});
    // Right of (1,1): Rien, Gomme, Gomme, Vitamine, the ghost.
    EXPECT_EQ(v1::FindInView(view, Gomme)[Right], 2);
    EXPECT_EQ(v1::FindInView(view, SeenFantome)[Right], 4);
    EXPECT_EQ(v1::FindInView(view, Gomme)[Up], -1);
    EXPECT_TRUE(v1::SeesInView(view, SeenFantome));
    EXPECT_FALSE(v1::SeesInView(view, SeenGobbix));

    Plan memory = Row("#......#.............");
    v1::RecordView(view, memory, 1, 1);
    EXPECT_EQ(memory[2][1], Rien);
    EXPECT_EQ(memory[5][1], Vitamine);
    EXPECT_EQ(memory[6][1], Gomme);   // behind the ghost: not seen, not written
}

TEST(MazechaseVersion1, PelletScoresPreferFewCloseOnesAndAVitaminWithoutOneInForce) {
    struct Case {
        const char* row;
        int vitamin;
        Position expected;
        const char* why;
    };
    // The player stands on (5,1).
    const Case cases[] = {
        {"#  .  ..o#", 0, Position(6, 1), "a vitamin in sight scores 1 and wins"},
        {"#  .  ..o#", 1, Position(4, 1), "under a vitamin it counts for nothing: 1+2 loses to 2"},
        {"#  .  ..#", 0, Position(4, 1), "pellets at 0 and 1 score 3, one at 1 scores 2"},
        {"#   . .#", 0, Position(6, 1), "ties go to the earlier direction (right before left)"},
    };
    for (const Case& c : cases) {
        Plan plan = Row(c.row);
        plan[5][1] = Rien;
        EXPECT_EQ(v1::PelletStep(PlayerView(plan, Position(5, 1)), 5, 1, plan, c.vitamin), c.expected) << c.why;
    }
    // Nothing in sight: the first step toward the nearest remembered pellet,
    // round a corner; none left: stay.
    Plan corner = PlanFromRows({"#####################", "#   ####.############", "### ####.############",
                                "###      ############"});
    EXPECT_EQ(v1::NearestPellet(1, 1, corner), Position(8, 2));
    EXPECT_EQ(v1::PelletStep(PlayerView(corner, Position(1, 1)), 1, 1, corner, 0), Position(2, 1));
    Plan empty = Row("#      ##############");
    EXPECT_EQ(v1::PelletStep(PlayerView(empty, Position(3, 1)), 3, 1, empty, 0), Position(3, 1));
}

TEST(MazechaseVersion1, GhostHuntsThePlayerItSeesAndStaysHomeUnderAVitamin) {
    // A row open all round: the ghost sees the player both ways and heads for it.
    Plan open = Row(".....................");
    v1::Ghost ghost;
    SeedGameRandom(3);
    ghost.Init(open);
    EXPECT_EQ(ghost.Targets().size(), 10u);
    View view = GhostView(open, Position(5, 1), Position(8, 1));
    EXPECT_GE(v1::FindInView(view, SeenGobbix)[Right], 0);
    EXPECT_GE(v1::FindInView(view, SeenGobbix)[Left], 0);
    EXPECT_EQ(ghost.Play(5, 1, 0, view), Position(6, 1));
    EXPECT_EQ(ghost.HuntCounter(), v1::HuntMoves - 1);
    // Under a vitamin, outside the house, it steps aside at random; with the
    // player on both sides and walls above and below, either side will do.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SeedGameRandom(seed);
        Position p = ghost.Play(5, 1, 1, view);
        EXPECT_TRUE(p == Position(4, 1) || p == Position(6, 1)) << p.x;
    }

    // Under a vitamin, inside the house: no move whatever it sees.
    Plan plan;
    ASSERT_TRUE(ReadPlan(plan, ShippedPlanFile()));
    v1::Ghost home;
    home.Init(plan);
    for (Position p : {Position(8, 8), Position(12, 7), Position(10, 7)})
        EXPECT_EQ(home.Play(p.x, p.y, 1, GhostView(plan, p, Position(10, 10))), p);
    // Without a vitamin it leaves by the door.
    EXPECT_EQ(home.Play(10, 7, 0, GhostView(plan, Position(10, 7), Position(10, 10))), Position(10, 6));
}

TEST(MazechaseVersion1, GhostWandersToItsTargetsAndPopsThemOnArrival) {
    Plan open = Row("#...................#");
    v1::Ghost ghost;
    SeedGameRandom(11);
    ghost.Init(open);
    Position at(1, 1);
    // Walking where it answers, the ghost reaches its top target, which is then replaced.
    const Position firstTarget = ghost.Targets().back();
    for (int move = 0; move < 25 && at != firstTarget; ++move)
        at = ghost.Play(at.x, at.y, 0, GhostView(open, at, Nowhere));
    ASSERT_EQ(at, firstTarget);
    ghost.Play(at.x, at.y, 0, GhostView(open, at, Nowhere));
    EXPECT_LE(ghost.Targets().size(), 10u);
    for (const Position& t : ghost.Targets()) EXPECT_EQ(t.y, 1);
}

TEST(MazechaseVersion1, PlayerKeepsItsCourseUnlessAGhostIsClose) {
    // Pellets on the right, a ghost on the left at index 3: the course holds.
    Plan plan = Row("#    ...............#");
    v1::Player player;
    player.Init(plan);
    EXPECT_EQ(player.Play(5, 1, 0, PlayerView(plan, Position(5, 1), {Position(1, 1)})), Position(6, 1));

    // The ghost at index 1 on the pellets' side: the player steps away.
    v1::Player scared;
    scared.Init(plan);
    SeedGameRandom(4);
    EXPECT_EQ(scared.Play(5, 1, 0, PlayerView(plan, Position(5, 1), {Position(7, 1)})), Position(4, 1));

    // Under a vitamin it goes for the nearest ghost in sight.
    v1::Player hunter;
    hunter.Init(Row("#...................#"));
    EXPECT_EQ(hunter.Play(5, 1, 1, PlayerView(plan, Position(5, 1), {Position(2, 1), Position(9, 1)})),
              Position(4, 1));
    // What it sees becomes its memory.
    EXPECT_EQ(hunter.Memory()[5][1], Rien);
    EXPECT_EQ(hunter.Memory()[3][1], Rien);
}
