// Version 9's ghost and player on small plans: what they see decides where
// they turn.
#include <gtest/gtest.h>

#include <set>

#include "plan_fixtures.h"
#include "move_rules.h"
#include "random_int.h"
#include "view.h"
#include "strategies/v9_agents.h"

namespace {

// A wall cell in every plan below that no ray reaches: agents put there are
// never seen.
const Position Nowhere(10, 15);

View ViewOf(const Plan& plan, Position viewer, Position player, std::initializer_list<Position> ghostList,
            bool ghostView) {
    Position ghosts[4] = {Nowhere, Nowhere, Nowhere, Nowhere};
    int k = 0;
    for (Position g : ghostList) ghosts[k++] = g;
    View view;
    return BuildView(view, viewer, plan, player, ghosts, ghostView);
}

// A ghost's view with the player at `player` (Nowhere for out of sight).
View GhostView(const Plan& plan, Position ghost, Position player) {
    return ViewOf(plan, ghost, player, {ghost}, true);
}

// A cross of corridors meeting at (5, 5), each arm four cells long.
Plan Cross() {
    return PlanFromRows({"#####################", "#####.###############", "#####.###############",
                         "#####.###############", "#####.###############", "#.........###########",
                         "#####.###############", "#####.###############", "#####.###############",
                         "#####.###############"});
}

}  // namespace

TEST(MazechaseV9Ghost, AtAWallItTurnsToAnOpenSideAndBackOnlyInADeadEnd) {
    // A vertical dead end at (1, 1): the ghost comes up and must go back.
    const Plan deadEnd = PlanFromRows({"#####################", "#.###################", "#.###################",
                                       "#.###################"});
    // An L bend: up is closed, only the right is open.
    const Plan bend = PlanFromRows({"#####################", "#...#################", "#.###################"});
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SeedGameRandom(seed);
        v9::SteeringFantome ghost;
        ghost.Init(deadEnd);
        EXPECT_EQ(ghost.Play(1, 1, 0, GhostView(deadEnd, Position(1, 1), Nowhere)), Position(1, 2)) << seed;
        EXPECT_EQ(ghost.Direction(), Down);

        v9::SteeringFantome turner;
        turner.Init(bend);
        EXPECT_EQ(turner.Play(1, 1, 0, GhostView(bend, Position(1, 1), Nowhere)), Position(2, 1)) << seed;
    }
}

TEST(MazechaseV9Ghost, ChasesTheCellWhereThePlayerWasSeenForFiveMoves) {
    // A long corridor up from (5, 12); the player stands 3 cells above.
    std::vector<std::string> rows(16, "#####################");
    for (int y = 1; y <= 14; ++y) rows[y] = "#####.###############";
    rows[1] = "#....................";
    Plan plan = PlanFromRows({rows[0].c_str(), rows[1].c_str(), rows[2].c_str(), rows[3].c_str(),
                              rows[4].c_str(), rows[5].c_str(), rows[6].c_str(), rows[7].c_str(),
                              rows[8].c_str(), rows[9].c_str(), rows[10].c_str(), rows[11].c_str(),
                              rows[12].c_str(), rows[13].c_str(), rows[14].c_str()});
    SeedGameRandom(3);
    v9::SteeringFantome ghost;
    ghost.Init(plan);
    Position at(5, 12);
    // It sees the player up the corridor and sets off towards its cell.
    Position answer = ghost.Play(at.x, at.y, 0, GhostView(plan, at, Position(5, 8)));
    EXPECT_EQ(ghost.Direction(), Up);
    EXPECT_EQ(ghost.Target(), Position(5, 8));
    EXPECT_EQ(ghost.Countdown(), 4);
    EXPECT_EQ(answer, Position(5, 11));
    // The player is gone; the ghost walks to where it was, counting down.
    for (int expected = 3; expected >= 1; --expected) {
        at = answer;
        answer = ghost.Play(at.x, at.y, 0, GhostView(plan, at, Nowhere));
        EXPECT_EQ(answer, Position(5, at.y - 1));
        EXPECT_EQ(ghost.Countdown(), expected);
    }
    // Seen again straight ahead, farther up: the chase starts over.
    at = answer;
    answer = ghost.Play(at.x, at.y, 0, GhostView(plan, at, Position(5, 2)));
    EXPECT_EQ(ghost.Target(), Position(5, 2));
    EXPECT_EQ(ghost.Countdown(), 4);
    // Out of sight for good: after the countdown the chase is over.
    for (int move = 0; move < 6; ++move) {
        at = answer;
        answer = ghost.Play(at.x, at.y, 0, GhostView(plan, at, Nowhere));
    }
    EXPECT_EQ(ghost.Countdown(), 0);
    EXPECT_EQ(ghost.Target(), Position(0, 0));
}

TEST(MazechaseV9Ghost, UnderAVitaminItLeavesThePlayersRowByASide) {
    const Plan cross = Cross();
    std::set<int> turns;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SeedGameRandom(seed);
        v9::SteeringFantome ghost;
        ghost.Init(cross);
        ghost.Play(5, 5, 1, GhostView(cross, Position(5, 5), Position(8, 5)));
        turns.insert(ghost.Direction());
    }
    EXPECT_EQ(turns, (std::set<int>{Up, Down}));

    // Only the upper side open: always up.
    const Plan tee = PlanFromRows({"#####################", "#####.###############", "#.........###########"});
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SeedGameRandom(seed);
        v9::SteeringFantome ghost;
        ghost.Init(tee);
        EXPECT_EQ(ghost.Play(5, 2, 1, GhostView(tee, Position(5, 2), Position(8, 2))), Position(5, 1)) << seed;
    }
}

TEST(MazechaseV9Ghost, LeavesTheHouseThroughTheDoorAndWaitsInsideUnderAVitamin) {
    Plan shipped;
    ASSERT_TRUE(ReadPlan(shipped, ShippedPlanFile()));
    const Position door(10, 6);
    ASSERT_EQ(shipped[door.x][door.y], Porte);
    SeedGameRandom(5);
    v9::SteeringFantome onDoor;
    onDoor.Init(shipped);
    EXPECT_EQ(onDoor.Play(door.x, door.y, 0, GhostView(shipped, door, Nowhere)), Position(10, 5));

    v9::SteeringFantome inside;
    inside.Init(shipped);
    EXPECT_EQ(inside.Play(8, 8, 1, GhostView(shipped, Position(8, 8), Nowhere)), Position(8, 8));

    // Every start cell leads out of the house within a few moves.
    for (const Position& start : FantomeStarts) {
        v9::SteeringFantome ghost;
        ghost.Init(shipped);
        Position at = start;
        for (int move = 0; move < 8 && at.y > 5; ++move)
            at = JudgeFantomeMove(shipped, at, ghost.Play(at.x, at.y, 0, GhostView(shipped, at, Nowhere)));
        EXPECT_EQ(at.y, 5) << "from (" << start.x << ", " << start.y << ")";
    }
}

TEST(MazechaseV9Player, RemembersWhatItSeesButNotItselfAtTheEndOfARayRoundTheGrid) {
    // Row 1 is open all round: both rays along it come back to the player.
    const Plan plan = PlanFromRows({"#####################", "....................."});
    v9::SteeringGobbix player;
    player.Init(plan);
    const Position at(4, 1);
    player.Play(at.x, at.y, 0, ViewOf(plan, at, at, {}, false));
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) EXPECT_NE(player.Memory()[x][y], SeenGobbix) << x << ", " << y;
    EXPECT_EQ(player.Memory()[4][1], Rien);
    EXPECT_EQ(player.Memory()[5][1], Gomme);

    // A ghost seen is marked where it stands, and the pellets before it too.
    v9::SteeringGobbix other;
    other.Init(plan);
    other.Play(at.x, at.y, 0, ViewOf(plan, at, at, {Position(9, 1)}, false));
    EXPECT_EQ(other.Memory()[9][1], SeenFantome);
    EXPECT_EQ(other.Memory()[8][1], Gomme);
    EXPECT_EQ(other.Memory()[4][1], Rien);
}

TEST(MazechaseV9Player, NearestPelletIsMeasuredAcrossTheTunnelToo) {
    const Plan plan = PlanFromRows({"#####################", " .  .               .", "#####################"});
    v9::SteeringGobbix player;
    player.Init(plan);
    // From (0, 1): (20, 1) is one column away across the edge, (1, 1) one the other way (the first wins).
    EXPECT_EQ(player.NearestPelletCell(Position(0, 1)), Position(1, 1));
    EXPECT_EQ(player.NearestPelletCell(Position(18, 1)), Position(20, 1));
    EXPECT_EQ(player.NearestVitaminCell(Position(18, 1)), Position(18, 1));
    // A pellet in cell (0, 0) is a pellet like any other.
    const Plan corner = PlanFromRows({".####################", "#   #################"});
    v9::SteeringGobbix cornered;
    cornered.Init(corner);
    EXPECT_EQ(cornered.NearestPelletCell(Position(2, 1)), Position(0, 0));
}

TEST(MazechaseV9Player, TakesTheTunnelTheShortWay) {
    // The only pellet is across the edge: the player steps left off the grid
    // (the engine wraps the answer), not right into the long way round.
    const Plan plan = PlanFromRows({"#####################", "   ###############.  ", "#####################"});
    v9::SteeringGobbix player;
    player.Init(plan);
    EXPECT_EQ(player.Play(0, 1, 0, ViewOf(plan, Position(0, 1), Position(0, 1), {}, false)), Position(-1, 1));
}

TEST(MazechaseV9Player, WithAGhostInViewHeadsForAVitaminThreeCellsAway) {
    // The player at (5, 5) of a cross: a ghost to the left, a vitamin up.
    Plan plan = Cross();
    plan[5][2] = Vitamine;
    v9::SteeringGobbix player;
    player.Init(plan);
    Position answer = player.Play(5, 5, 0, ViewOf(plan, Position(5, 5), Position(5, 5), {Position(2, 5)}, false));
    EXPECT_EQ(answer, Position(5, 4));
    EXPECT_EQ(player.Direction(), Up);
    EXPECT_NE(player.Kind(), v9::SteeringGobbix::NoTarget);
}

TEST(MazechaseV9Player, CorneredInADeadEndItRunsToTheSideOpeningBeforeTheGhost) {
    // Dead end at (8, 5); a side corridor goes up from (7, 5); a ghost comes
    // along the row from the left.
    const Plan plan = PlanFromRows({"#####################", "#######.#############", "#######.#############",
                                    "#######.#############", "#######.#############", "#.......#############"});
    SeedGameRandom(2);
    v9::SteeringGobbix player;
    player.Init(plan);
    Position answer = player.Play(8, 5, 0, ViewOf(plan, Position(8, 5), Position(8, 5), {Position(3, 5)}, false));
    EXPECT_EQ(answer, Position(7, 5));
    EXPECT_EQ(player.Kind(), v9::SteeringGobbix::EscapeTarget);
    EXPECT_EQ(player.Target(), Position(7, 4));
}

TEST(MazechaseV9Player, DoesNotSwingForEverBetweenTwoPelletsThatAreNearestInTurn) {
    // From (8, 3) the pellet at (8, 1) is nearer as the crow flies, but the way
    // there starts right; from (9, 3) the pellet at (9, 5) is nearer, but the
    // way there starts left. Neither can be seen from those two cells.
    const Plan plan = PlanFromRows({"#####################", "#       . ###########", "######### ###########",
                                    "#         ###########", "###### ##############", "######   .###########"});
    v9::SteeringGobbix player;
    player.Init(plan);
    Plan live = plan;
    Position at(8, 3);
    bool ate = false;
    for (int move = 0; move < 14 && !ate; ++move) {
        at = JudgeGobbixMove(live, at, player.Play(at.x, at.y, 0, ViewOf(live, at, at, {}, false)));
        ate = at == Position(8, 1) || at == Position(9, 5);
    }
    EXPECT_TRUE(ate) << "still at (" << at.x << ", " << at.y << ")";
}
