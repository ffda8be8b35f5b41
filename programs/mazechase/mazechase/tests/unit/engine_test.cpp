// Engine scenarios with scripted agents on one-corridor mazes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "plan_fixtures.h"

namespace {

// Row 8 holds the corridor (the ghosts start on (8, 8) to (11, 8)); row 10
// may hold vitamins nobody can reach, so that the plan has its four.
Plan CorridorPlan(const char* row8, const char* row10 = "#####################") {
    const char* wall = "#####################";
    return PlanFromRows({wall, wall, wall, wall, wall, wall, wall, wall, row8, wall, row10});
}

GameSettings Verbose() {
    GameSettings settings;
    settings.randomPlacement = false;
    settings.display = true;
    settings.verbose = true;
    return settings;
}

int Play(const Plan& plan, Scenario& scenario, RecordingHost& host, GameSettings settings = Verbose()) {
    long long score = -5;
    int levels = -5;
    AgentMakers makers = scenario.Makers();
    return PlayGame(score, levels, plan, settings, makers, host);
}

// Plays until the scripted Escape; true when the game was aborted.
bool PlayUntilEscape(const Plan& plan, Scenario& scenario, RecordingHost& host) {
    try {
        Play(plan, scenario, host);
    } catch (int code) {
        EXPECT_EQ(code, GameAborted);
        return true;
    }
    return false;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(Engine, ImmunityThenFourDeathsEndTheGameWithMinusOneLives) {
    Plan plan = CorridorPlan("oooo ...HHHH.........");
    Scenario s;
    // Ghost 0 walks onto the player and stays there; the player never moves.
    s.ghost = [](int k, const Call& c) { return k == 0 && c.at.x > 4 ? Step(c.at, Left) : c.at; };
    RecordingHost host;
    EXPECT_EQ(Play(plan, s, host), 0);

    EXPECT_EQ(host.DeathTicks(), (std::vector<int>{11, 22, 33, 44}));
    EXPECT_EQ(host.Count("Gobbix meurt"), 4);
    // The ghost arrives in the ghost half-step of tick 4.
    EXPECT_EQ(host.out.str().find("Collision"), host.out.str().find("Collision - Immunite : gobbixAge=4\n"));
    EXPECT_EQ(host.Count("Immunite : gobbixAge=10\n"), 8);              // both half-steps, four players
    EXPECT_EQ(host.Count("gobbixAge=11"), 0);
    EXPECT_EQ(host.draws.back().lives, -1);
    EXPECT_TRUE(EndsWith(host.out.str(), "Nouveau tableau !!!\n\nGAME OVER !!!!!!!!!!!!!!!\n\n"
                                         "Nombre de tableaux termines : 0\nSCORE FINAL : 0\n\n"))
        << host.out.str().substr(host.out.str().size() - 200);
    // One player per life plus the one made after the last death; all ended and freed.
    EXPECT_EQ(s.made, 5);
    EXPECT_EQ(s.inits, 5);
    EXPECT_EQ(s.ends, 5);
    EXPECT_EQ(s.destroyed, 5);
    EXPECT_EQ(s.ghostsMade, 4);
    EXPECT_EQ(s.ghostEnds, 4);
    EXPECT_EQ(s.ghostsDestroyed, 4);
}

TEST(Engine, OnlyEqualCellsAfterAHalfStepCollide) {
    Plan plan = CorridorPlan("...... .HHHH.........", "#oooo################");
    {
        // The ghost enters each cell the player has just left: no collision
        // until the player stops.
        Scenario s;
        s.player = [](const Call& c) { return c.tick == 12 || c.tick == 13 ? Step(c.at, Left) : c.at; };
        s.ghost = [](int k, const Call& c) {
            return k == 0 && (c.tick == 1 || c.tick >= 12) ? Step(c.at, Left) : c.at;
        };
        RecordingHost host;
        host.escapeAtTick = 15;
        EXPECT_TRUE(PlayUntilEscape(plan, s, host));
        EXPECT_EQ(host.DeathTicks(), std::vector<int>{14});
    }
    {
        // Trying to swap: the player moves first, onto the ghost, and dies
        // before the ghost leaves.
        Scenario s;
        s.player = [](const Call& c) { return c.tick == 12 ? Step(c.at, Right) : c.at; };
        s.ghost = [](int k, const Call& c) {
            return k == 0 && (c.tick == 1 || c.tick == 12) ? Step(c.at, Left) : c.at;
        };
        RecordingHost host;
        host.escapeAtTick = 13;
        EXPECT_TRUE(PlayUntilEscape(plan, s, host));
        EXPECT_EQ(host.DeathTicks(), std::vector<int>{12});
    }
}

TEST(Engine, VitaminTimelineGhostsRestOnEvenAgesAndANewVitaminRestartsTheCount) {
    Plan plan = CorridorPlan("....oo .HHHH.........", "#oo##################");
    Scenario s;
    s.player = [](const Call& c) { return c.tick == 1 || c.tick == 11 ? Step(c.at, Left) : c.at; };
    RecordingHost host;
    host.escapeAtTick = 50;
    ASSERT_TRUE(PlayUntilEscape(plan, s, host));

    // Vitamins taken at ticks 1 and 11; the second lasts while vitaAge <= 35,
    // up to tick 46.
    std::vector<int> expectedTicks, seenTicks;
    for (int t = 2; t <= 46; t += 2) expectedTicks.push_back(t);
    for (int t = 47; t <= 49; ++t) expectedTicks.push_back(t);
    for (const auto& call : s.ghostCalls) {
        if (call.first != 0) continue;
        seenTicks.push_back(call.second.tick);
        EXPECT_EQ(call.second.vitamin, call.second.tick <= 46 ? 1 : 0) << "tick " << call.second.tick;
    }
    EXPECT_EQ(seenTicks, expectedTicks);
    for (const Call& call : s.playerCalls)
        EXPECT_EQ(call.vitamin, call.tick >= 2 && call.tick <= 46 ? 1 : 0) << "tick " << call.tick;
    EXPECT_EQ(host.Count("Prise d'une vitamine"), 2);
    EXPECT_EQ(host.Count("Les fantomes ne jouent pas : vitaAge=0\n"), 2);
    EXPECT_EQ(host.Count("Les fantomes ne jouent pas : vitaAge=34\n"), 1);
    EXPECT_EQ(host.Count("Fin de la vitamine"), 1);
    EXPECT_EQ(host.draws.back().score, 100);
}

TEST(Engine, RestingGhostHalfStepsDrawNothingSoSuchTicksShowOnePicture) {
    Plan plan = CorridorPlan("....oo .HHHH.........", "#oo##################");
    Scenario s;
    s.player = [](const Call& c) { return c.tick == 1 || c.tick == 11 ? Step(c.at, Left) : c.at; };
    RecordingHost host;
    host.escapeAtTick = 50;
    ASSERT_TRUE(PlayUntilEscape(plan, s, host));

    // One drawing at the level start; then two per tick, except one while the
    // vitamins (ticks 1 and 11, lasting up to tick 46) make the ghosts rest on
    // even vitamin ages, that is on odd ticks.
    std::vector<int> perTick(50, 0);
    for (int tick : host.drawTicks) ++perTick.at(tick);
    for (int t = 0; t < 50; ++t) {
        int expected = t == 0 ? 1 : (t <= 46 && t % 2 == 1) ? 1 : 2;
        EXPECT_EQ(perTick[t], expected) << "tick " << t;
    }
}

TEST(Engine, GhostsEatenUnderOneVitaminDoubleTheirPointsAndComeBackHome) {
    Plan plan = CorridorPlan("...... oHHHH.........", "#ooo#################");
    Scenario s;
    s.player = [](const Call& c) { return c.tick == 1 ? Step(c.at, Right) : c.at; };
    // Ghost 0 keeps walking into the player, who sits on the vitamin's cell.
    s.ghost = [](int k, const Call& c) { return k == 0 ? Step(c.at, Left) : c.at; };
    RecordingHost host;
    host.escapeAtTick = 13;
    ASSERT_TRUE(PlayUntilEscape(plan, s, host));

    EXPECT_EQ(host.Count("Collision - Un fantome se fait manger ! numero : 1 points : 200\n"), 1);
    EXPECT_EQ(host.Count("numero : 5 points : 3200\n"), 1);
    EXPECT_EQ(host.Count("numero : 6 points : 6400\n"), 1);
    EXPECT_EQ(host.draws.back().score, 50 + 200 + 400 + 800 + 1600 + 3200 + 6400);
    // Each eaten ghost is ended, replaced by a new agent on its start cell.
    EXPECT_EQ(s.ghostsMade, 10);
    EXPECT_EQ(s.ghostInits, 10);
    EXPECT_EQ(s.ghostEnds, 6);
    EXPECT_EQ(host.draws.back().ghosts[0], FantomeStarts[0]);
    // Escape: the remaining agents are freed without End, and nothing follows.
    EXPECT_EQ(s.ghostsDestroyed, 10);
    EXPECT_EQ(s.destroyed, 1);
    EXPECT_EQ(s.ends, 0);
    EXPECT_TRUE(EndsWith(host.out.str(), "points : 6400\nAborting ...")) << host.out.str();
}

TEST(Engine, EatenGhostPointsKeepDoublingPastTheSixteenth) {
    Plan plan = CorridorPlan("...... oHHHH.........", "#ooo#################");
    Scenario s;
    s.player = [](const Call& c) { return c.tick == 1 ? Step(c.at, Right) : c.at; };
    // All four ghosts keep walking into the player: 18 ghost moves under one
    // vitamin eat 18 + 9 + 6 + 4 ghosts, far past where 200 << n leaves an int.
    s.ghost = [](int, const Call& c) { return Step(c.at, Left); };
    RecordingHost host;
    host.escapeAtTick = 37;
    ASSERT_TRUE(PlayUntilEscape(plan, s, host));
    EXPECT_EQ(host.Count("Un fantome se fait manger"), 37);
    EXPECT_EQ(host.Count("numero : 17 points : 13107200\n"), 1);
    EXPECT_EQ(host.Count("numero : 18 points : 26214400\n"), 1);
    EXPECT_EQ(host.Count("numero : 37 points : " + std::to_string(200LL << 36) + "\n"), 1);
    long long expected = 50;
    for (int n = 0; n < 37; ++n) expected += 200LL << n;
    EXPECT_EQ(host.draws.back().score, expected);
    long long previous = 0;
    for (const FieldState& draw : host.draws) {
        EXPECT_GE(draw.score, previous);
        previous = draw.score;
    }
}

TEST(Engine, AGameWhoseScoreAndPelletsStandStillEndsAsWithNoLivesLeft) {
    // The player is walled in on (1, 8) and the pellets lie out of its reach:
    // nothing the game counts can change any more.
    Plan plan = CorridorPlan("# #####.HHHH#########", "#oooo################");
    Scenario s;
    RecordingHost host;
    GameSettings settings = Verbose();
    settings.stalledTicks = 300;
    long long score = -5;
    int levels = -5;
    AgentMakers makers = s.Makers();
    ASSERT_EQ(PlayGame(score, levels, plan, settings, makers, host), 0);

    const std::string out = host.out.str();
    EXPECT_EQ(host.Count("Partie arretee : ni le score ni le nombre de gommes n'ont change depuis 300 tours\n"), 1);
    EXPECT_TRUE(EndsWith(out, "300 tours\nNouveau tableau !!!\n\nGAME OVER !!!!!!!!!!!!!!!\n\n"
                              "Nombre de tableaux termines : 0\nSCORE FINAL : 0\n\n")) << out;
    EXPECT_EQ(score, 0);
    EXPECT_EQ(levels, 0);
    // Counted from the first tick, the game stops 300 ticks later.
    EXPECT_EQ(host.ticks, 301);
}

TEST(Engine, TheLastPelletClearsTheLevelEvenIfTheGhostsKillThePlayerInTheSameTick) {
    Plan plan = CorridorPlan("oooo ...HHHH#########");
    Scenario s;
    s.player = [](const Call& c) {
        if (c.tick <= 4) return Step(c.at, Left);
        if (c.tick <= 8 || c.tick >= 41) return Step(c.at, Right);
        return c.at;
    };
    s.ghost = [](int k, const Call& c) { return k == 0 && c.tick == 43 ? Step(c.at, Left) : c.at; };
    RecordingHost host;
    host.escapeAtTick = 44;   // the first tick of the next level
    ASSERT_TRUE(PlayUntilEscape(plan, s, host));

    EXPECT_EQ(host.DeathTicks(), std::vector<int>{43});
    const FieldState& nextLevel = host.draws.back();
    EXPECT_EQ(nextLevel.levels, 1);
    EXPECT_EQ(nextLevel.lives, 2);
    EXPECT_EQ(nextLevel.score, 4 * 50 + 3 * 10 + 500);
    EXPECT_EQ(nextLevel.player, Position(4, 8));
    EXPECT_EQ(host.Count("Gobbix meurt\nFin du tableau !!!\nNouveau tableau !!!\n"), 1);
    // Death: one End; level end: End for the player and the four ghosts.
    EXPECT_EQ(s.ends, 2);
    EXPECT_EQ(s.ghostEnds, 4);
    EXPECT_EQ(s.made, 3);
    EXPECT_EQ(s.ghostsMade, 8);
}

TEST(Engine, FixedPlacementIsKeptOnlyWhenThePlanHasIt) {
    const char* wall = "#####################";
    Plan fixed = PlanFromRows({wall, "#o.o. o.o.......#", wall, wall, wall, wall, wall, wall, "#.......HHHH#"});
    Scenario s;
    RecordingHost host;
    host.escapeAtTick = 1;
    ASSERT_TRUE(PlayUntilEscape(fixed, s, host));
    EXPECT_EQ(host.draws.front().player, Position(5, 1));
    EXPECT_EQ(host.plans.front()[1][1], Vitamine);

    // Two empty cells: the plan's placement is unusable, so it is drawn at random.
    Plan twoEmpty = fixed;
    twoEmpty[7][1] = Rien;
    Scenario s2;
    RecordingHost host2;
    host2.escapeAtTick = 1;
    SeedGameRandom(11);
    ASSERT_TRUE(PlayUntilEscape(twoEmpty, s2, host2));
    const Plan& placed = host2.plans.front();
    Position start = host2.draws.front().player;
    EXPECT_EQ(placed[start.x][start.y], Rien);
    int empty = 0, vitamins = 0;
    for (int x = 0; x < PlanWidth; ++x) {
        for (int y = 0; y < PlanHeight; ++y) {
            empty += placed[x][y] == Rien;
            vitamins += placed[x][y] == Vitamine;
        }
    }
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(vitamins, 4);
}

TEST(Engine, UnplayablePlansAndUnknownVersionsAreRefusedWithoutAGame) {
    Scenario s;
    RecordingHost host;
    Plan tooSmall = CorridorPlan("####. o.HHHH#########");
    EXPECT_EQ(Play(tooSmall, s, host), -1);
    EXPECT_EQ(host.Count("Partie impossible : le plan a moins de 5 cases"), 1);

    Plan walledHouse = CorridorPlan("oooo ...#HHH.........");
    EXPECT_EQ(Play(walledHouse, s, host), -1);
    EXPECT_EQ(s.made, 0);

    long long score = 1;
    int levels = 1;
    EXPECT_EQ(PlayGame(score, levels, "/nonexistent/plan.txt", true, false, false, 0, 0, 0, host), -1);
    EXPECT_EQ(host.Count("Partie impossible : impossible d'ouvrir le plan /nonexistent/plan.txt"), 1);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(levels, 0);
    EXPECT_EQ(PlayGame(score, levels, ShippedPlanFile(), true, false, false, 0, 12, 0, host), -1);
    EXPECT_EQ(host.Count("version de strategie inconnue"), 1);
}
