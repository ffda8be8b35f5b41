// Version 3: byte distance maps, the turn that never goes back, the ghost's
// straight runs and the player's hunt, pellet directions and escape cells.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <vector>

#include "plan_fixtures.h"
#include "strategies/v3_agents.h"

using namespace view_fixtures;

namespace {

// The depth-first flood as first described: every cell takes the depth of the
// first way found and is revisited whenever a shorter one turns up.
void DepthFirst(const Plan& plan, bool strict, Position cell, int depth, v3::ByteMap& map) {
    map[cell.x][cell.y] = static_cast<std::uint8_t>(depth);
    for (int d = 0; d < DirectionCount; ++d) {
        const Position n = Neighbour(cell, d);
        const int code = plan[n.x][n.y];
        if (code == Mur || (strict && (code == Porte || code == Maison))) continue;
        if (depth + 1 < map[n.x][n.y]) DepthFirst(plan, strict, n, depth + 1, map);
    }
}

// How many values of the game's generator a call used, seeded with seed.
template <typename Call>
int DrawsUsed(unsigned seed, Call call) {
    SeedGameRandom(seed);
    std::vector<int> sequence;
    for (int i = 0; i < 50; ++i) sequence.push_back(GameRandom());
    SeedGameRandom(seed);
    call();
    const int next = GameRandom();
    for (int i = 0; i < 50; ++i)
        if (sequence[i] == next) return i;
    return -1;
}

struct ConsoleCapture {
    std::ostringstream text;
    std::streambuf* saved = std::cout.rdbuf(text.rdbuf());
    ~ConsoleCapture() { std::cout.rdbuf(saved); }
};

}  // namespace

TEST(MazechaseVersion3, FloodBytesGivesTheDepthFirstDistancesStrictOrNot) {
    // Loops, a door and a house on a torus row, and a cell nothing reaches.
    const Plan plan = PlanFromRows({"#####################", "#.....#.....#.......#", "#.###.#.###.#.#####.#",
                                    "#.....D.HHH.........#", "#.###.#.###.#.#####.#", "......#.....#........",
                                    "####################.", "#########.###########"});
    for (bool strict : {false, true})
        for (Position from : {Position(1, 1), Position(8, 3), Position(0, 5), Position(19, 3)}) {
            v3::ByteMap fast, reference;
            v3::FloodBytes(from.x, from.y, plan, strict, fast);
            for (auto& column : reference) column.fill(v3::Unreached);
            DepthFirst(plan, strict, from, 0, reference);
            EXPECT_EQ(fast, reference) << from.x << "," << from.y << (strict ? " strict" : "");
        }
    v3::ByteMap map;
    v3::FloodBytes(1, 1, plan, true, map);
    EXPECT_EQ(map[9][3], v3::Unreached);   // the house, strictly
    EXPECT_EQ(map[9][7], v3::Unreached);   // walled in
    EXPECT_EQ(map[20][5], 6);              // down column 1, then left across the edge
}

TEST(MazechaseVersion3, RandomTurnNeverGoesBackUnlessItMust) {
    const Plan plan = PlanFromRows({"#####################", "#.....#####...#######", "###.#########.#######"});
    // In a corridor, having come rightward: only right, never back left.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SeedGameRandom(seed);
        int last = Right;
        EXPECT_EQ(v3::RandomTurn(plan, 2, 1, last, v3::OpenForPlayer), Right);
        EXPECT_EQ(last, Right);
    }
    // At a junction both ways on appear.
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeedGameRandom(seed);
        int last = Right;
        seen.insert(v3::RandomTurn(plan, 3, 1, last, v3::OpenForPlayer));
    }
    EXPECT_EQ(seen, (std::set<int>{Down, Right}));
    // A dead end: the way back is taken instead of drawing for ever.
    int last = Right;
    EXPECT_EQ(v3::RandomTurn(plan, 5, 1, last, v3::OpenForGhost), Left);
    EXPECT_EQ(last, Left);
    last = Down;
    EXPECT_EQ(v3::RandomTurn(plan, 13, 2, last, v3::OpenForGhost), Up);
    // Nothing open at all.
    const Plan shut = Row("### #################");
    last = Up;
    EXPECT_EQ(v3::RandomTurn(shut, 3, 1, last, v3::OpenForGhost), v3::NoDirection);
}

TEST(MazechaseVersion3, GhostRunsStraightAtThePlayerOrStraightAwayEvenIntoAWall) {
    struct Case {
        const char* row;
        Position ghost, player;
        int vitamin;
        Position expected;
        const char* why;
    };
    const Case cases[] = {
        {"##.....#", {3, 1}, {6, 1}, 0, {4, 1}, "straight at the player"},
        {"###....#", {3, 1}, {6, 1}, 1, {2, 1}, "straight away, into the wall"},
        {"###.H..#", {3, 1}, {6, 1}, 1, {4, 1}, "a house cell hides the player: a random turn, only right is open"},
        {"##.HH..#", {3, 1}, {6, 1}, 1, {3, 1}, "in the house under a vitamin: stays"},
        {"##.HH..#", {3, 1}, {6, 1}, 0, {4, 1}, "in the house without one: runs at the player"},
    };
    for (const Case& c : cases) {
        const Plan plan = Row(c.row);
        v3::Ghost ghost;
        ghost.Init(plan);
        SeedGameRandom(2);
        EXPECT_EQ(ghost.Play(c.ghost.x, c.ghost.y, c.vitamin, GhostView(plan, c.ghost, c.player)), c.expected)
            << c.why;
    }
}

TEST(MazechaseVersion3, HuntingPlayerSkipsVitaminsFirstCellsExceptUpward) {
    // A column through (5,5): vitamins right above and below the player, a
    // ghost 4 cells up and one 2 cells down.
    std::vector<const char*> rows(16, "#####################");
    for (int y = 1; y <= 7; ++y) rows[y] = "##### ###############";
    rows[4] = rows[6] = "#####o###############";
    Plan plan = PlanFromRows({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8],
                              rows[9], rows[10], rows[11], rows[12], rows[13], rows[14], rows[15]});
    const std::vector<Position> ghosts = {Position(5, 1), Position(5, 7)};
    v3::Player player;
    player.Init(plan);
    // Down is closer but starts with a vitamin: up is kept, vitamin and all.
    EXPECT_EQ(player.Play(5, 5, 1, PlayerView(plan, Position(5, 5), ghosts)), Position(5, 4));
    EXPECT_EQ(player.LastDirection(), Up);
    plan[5][6] = Rien;
    v3::Player other;
    other.Init(plan);
    EXPECT_EQ(other.Play(5, 5, 1, PlayerView(plan, Position(5, 5), ghosts)), Position(5, 6));
    // The ghosts seen stay in the memory until seen elsewhere.
    EXPECT_EQ(other.Memory()[5][7], SeenFantome);
}

TEST(MazechaseVersion3, PelletDirectionsNeedAnUnwrappedFirstCellOrTakeARandomTurn) {
    // The pellets lie just left of the player; the row is open all round,
    // which would never end an unbounded pellet walk.
    const Plan atEdge = Row("                  ...");
    v3::Player edge;
    Position answer;
    const int drawsAtEdge = DrawsUsed(5, [&] {
        edge.Init(atEdge);
        answer = edge.Play(0, 1, 0, PlayerView(atEdge, Position(0, 1)));
    });
    EXPECT_GE(drawsAtEdge, 1);   // (-1,1) lies outside the grid: a random turn
    EXPECT_TRUE(answer == Position(1, 1) || answer == Position(20, 1));

    const Plan inside = Row(".                  ..");
    v3::Player player;
    const int drawsInside = DrawsUsed(5, [&] {
        player.Init(inside);
        answer = player.Play(1, 1, 0, PlayerView(inside, Position(1, 1)));
    });
    EXPECT_EQ(drawsInside, 0);
    EXPECT_EQ(answer, Position(0, 1));
    EXPECT_EQ(player.LastDirection(), Left);

    const auto scores = v3::PelletScores(inside, 1, 1);
    EXPECT_DOUBLE_EQ(scores[Left], 1.0 + 1.0 / 2 + 1.0 / 3);
    EXPECT_DOUBLE_EQ(scores[Up], 0.0);
}

TEST(MazechaseVersion3, PlayerSeeingAGhostTellsItAndHeadsForACellTheGhostReachesLater) {
    const char* wall = "#####################";
    const Plan plan = PlanFromRows({wall, wall, wall, wall, wall, "#               #####"});
    v3::Player player;
    player.Init(plan);
    ConsoleCapture console;
    SeedGameRandom(6);
    const Position answer = player.Play(5, 5, 0, PlayerView(plan, Position(5, 5), {Position(9, 5)}));
    // Cells 4 steps away: (1,5), 8 steps from the ghost, and (9,5), the ghost's own.
    EXPECT_EQ(console.text.str(), "le nombre de fantome est1\nle fantome est a   4cases\n");
    EXPECT_EQ(answer, Position(4, 5));
    EXPECT_EQ(player.LastDirection(), Left);
}

