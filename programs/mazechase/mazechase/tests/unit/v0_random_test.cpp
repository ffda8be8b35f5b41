// Version 0: agents that step to a random neighbour their own plan copy allows.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "plan_fixtures.h"
#include "move_rules.h"
#include "strategies/v0_random.h"

namespace {

// Sends std::cout, where the agents greet, into a string while it lives.
struct ConsoleCapture {
    std::ostringstream text;
    std::streambuf* saved;
    ConsoleCapture() : saved(std::cout.rdbuf(text.rdbuf())) {}
    ~ConsoleCapture() { std::cout.rdbuf(saved); }
};

// The cell (5, 2) between a pellet above, the ghost house below, a door on
// its left and a wall on its right.
const Position Here(5, 2);
Plan BesideTheHouse() {
    return PlanFromRows({"#####################", "#....................", "#...D #.............#",
                         "#....H###############"});
}

std::set<std::pair<int, int>> Answers(Fantome& ghost, Gobbix* player, int draws) {
    std::set<std::pair<int, int>> seen;
    View view{};
    for (int i = 0; i < draws; ++i) {
        Position p = player ? player->Play(Here.x, Here.y, 0, view) : ghost.Play(Here.x, Here.y, 0, view);
        seen.insert({p.x, p.y});
    }
    return seen;
}

// A generator that hands out a script of raw values.
std::vector<int> script;
size_t drawn = 0;
int ScriptedNext() { return script[drawn++ % script.size()]; }
void IgnoreSeed(unsigned int) {}

}  // namespace

TEST(MazechaseV0Random, ThePlayerKeepsOutOfTheHouseAndItsDoorWhileAGhostMayTryBoth) {
    ConsoleCapture console;
    SeedGameRandom(21);
    Plan plan = BesideTheHouse();
    v0::RandomGobbix player;
    v0::RandomFantome ghost;
    player.Init(plan);
    ghost.Init(plan);

    EXPECT_EQ(Answers(ghost, &player, 200), (std::set<std::pair<int, int>>{{5, 1}}));
    // The ghost asks for the door and the house too, never the wall; the engine
    // then refuses the door, entered from a corridor.
    EXPECT_EQ(Answers(ghost, nullptr, 200), (std::set<std::pair<int, int>>{{5, 1}, {4, 2}, {5, 3}}));
    EXPECT_EQ(JudgeFantomeMove(plan, Here, Position(4, 2)), Here);
}

TEST(MazechaseV0Random, TheDrawnIndexFollowsTheDirectionOrderUpDownRightLeft) {
    UseRandomGenerator(ScriptedNext, IgnoreSeed);
    script = {0};
    SeedGameRandom(1);
    ConsoleCapture console;
    Plan open = PlanFromRows({"#####################", ".....................", ".....................",
                              "....................."});
    v0::RandomFantome ghost;
    v0::RandomGobbix player;
    ghost.Init(open);
    player.Init(open);
    struct Case { int raw; Position expected; };
    const Case cases[] = {{0, {5, 1}}, {8191, {5, 1}}, {8192, {5, 3}}, {16384, {6, 2}}, {24576, {4, 2}}, {32767, {4, 2}}};
    View view{};
    for (const Case& c : cases) {
        script = {c.raw};
        EXPECT_EQ(ghost.Play(Here.x, Here.y, 1, view), c.expected) << c.raw;
        EXPECT_EQ(player.Play(Here.x, Here.y, 0, view), c.expected) << c.raw;
    }
    // Across the edge: the neighbour is taken by the wrap rule.
    script = {24576};
    EXPECT_EQ(player.Play(0, 1, 0, view), Position(20, 1));
    UseRandomGenerator(nullptr, nullptr);
    SeedGameRandom(1);
}

TEST(MazechaseV0Random, AnEnclosedAgentStaysInsteadOfDrawingForEver) {
    ConsoleCapture console;
    Plan closed = PlanFromRows({"#####################", "#####################", "##### ###############"});
    v0::RandomFantome ghost;
    v0::RandomGobbix player;
    ghost.Init(closed);
    player.Init(closed);
    View view{};
    EXPECT_EQ(ghost.Play(Here.x, Here.y, 0, view), Here);
    EXPECT_EQ(player.Play(Here.x, Here.y, 0, view), Here);
}

TEST(MazechaseV0Random, AgentsGreetAtInitAndTakeLeaveAtEnd) {
    ConsoleCapture console;
    Plan plan = BesideTheHouse();
    v0::RandomFantome ghost;
    v0::RandomGobbix player;
    player.Init(plan);
    ghost.Init(plan);
    ghost.End();
    player.End();
    EXPECT_EQ(console.text.str(), "Gobbix: Hello world!\nFantome: Hello world!\nFantome: So long!\nGobbix: So long!\n");
}
