// Version 9's least-cost search and the direction of a step.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "plan_fixtures.h"
#include "strategies/v9_path_search.h"

namespace {

// Captures what is printed on the console while it lives.
struct ConsoleCapture {
    std::ostringstream text;
    std::streambuf* saved;
    ConsoleCapture() : saved(std::cout.rdbuf(text.rdbuf())) {}
    ~ConsoleCapture() { std::cout.rdbuf(saved); }
};

// Two routes of five cells from (1, 2) to (5, 2): pellets above, eaten below.
const char* const TwoRoutes[] = {"#####################", "#.....###############", "# ### ###############",
                                 "#     ###############"};
Plan TwoRoutesPlan() { return PlanFromRows({TwoRoutes[0], TwoRoutes[1], TwoRoutes[2], TwoRoutes[3]}); }

}  // namespace

TEST(MazechaseV9StepDirection, NeighboursAcrossTheEdgesAndFartherCells) {
    struct Case {
        Position from, to;
        int expected;
    } cases[] = {
        {{5, 5}, {6, 5}, Right},  {{5, 5}, {4, 5}, Left},   {{5, 5}, {5, 6}, Down},  {{5, 5}, {5, 4}, Up},
        // The tunnel: the wrapped neighbour is one step away, not twenty.
        {{0, 7}, {20, 7}, Left},  {{20, 7}, {0, 7}, Right}, {{3, 0}, {3, 15}, Up},   {{3, 15}, {3, 0}, Down},
        // Farther cells: by x first, then by y.
        {{2, 2}, {9, 9}, Right},  {{9, 2}, {2, 9}, Left},   {{4, 2}, {4, 9}, Down},
    };
    for (const Case& c : cases)
        EXPECT_EQ(v9::StepDirection(c.from, c.to), c.expected)
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
}

TEST(MazechaseV9StepDirection, FromACellToItselfSaysSoAndAnswersRight) {
    ConsoleCapture console;
    EXPECT_EQ(v9::StepDirection(Position(4, 4), Position(4, 4)), Right);
    EXPECT_EQ(console.text.str(), "J'y suis deja!!!!\n");
}

TEST(MazechaseV9PathSearch, PelletCorridorsAreCheaperThanEatenOnes) {
    const Plan plan = TwoRoutesPlan();
    // Player prices (base 1): Gomme 2, Rien 3: five pellets and the goal
    // cost 5 * 2 + 3 against 6 * 3 below.
    EXPECT_EQ(v9::PathSearch(Position(1, 2), Position(5, 2), plan, 1, 1), Position(1, 1));
    EXPECT_EQ(v9::LastPathCost(), 13);
    // Ghost prices (base 0): Gomme 1, Rien 2.
    EXPECT_EQ(v9::PathSearch(Position(1, 2), Position(5, 2), plan, 0, 1), Position(1, 1));
    EXPECT_EQ(v9::LastPathCost(), 7);
    // Without the pellet flag every cell costs the same and the goal is
    // reached by either route in six steps.
    v9::PathSearch(Position(1, 2), Position(5, 2), plan, 1, 0);
    EXPECT_EQ(v9::LastPathCost(), 6);
    // Searched again, the same answer: nothing is left over from before.
    EXPECT_EQ(v9::PathSearch(Position(1, 2), Position(5, 2), plan, 1, 1), Position(1, 1));
}

TEST(MazechaseV9PathSearch, AdjacentGoalsTheTunnelDoorsAndTheHouse) {
    const Plan tunnel = PlanFromRows({"#####################", " .#################. "});
    // Through the tunnel: the first cell is across the edge.
    EXPECT_EQ(v9::PathSearch(Position(1, 1), Position(19, 1), tunnel, 1, 1), Position(0, 1));
    EXPECT_EQ(v9::PathSearch(Position(0, 1), Position(20, 1), tunnel, 1, 1), Position(20, 1));

    // A door is never crossed; the house costs 1000 a cell but can be crossed.
    const Plan door = PlanFromRows({"#####################", "#..D..###############"});
    EXPECT_EQ(v9::PathSearch(Position(1, 1), Position(5, 1), door, 1, 1), Position(1, 1));
    EXPECT_EQ(v9::LastPathCost(), -1);
    const Plan house = PlanFromRows({"#####################", "#..H..###############", "#.....###############"});
    v9::PathSearch(Position(2, 1), Position(4, 1), house, 1, 1);
    EXPECT_EQ(v9::LastPathCost(), 2 + 2 + 2 + 2);   // round below rather than through the house
    EXPECT_EQ(v9::PathSearch(Position(2, 1), Position(4, 1), house, 1, 1), Position(2, 2));
}

TEST(MazechaseV9PathSearch, NoPathGivesTheStartCell) {
    const Plan plan = TwoRoutesPlan();
    EXPECT_EQ(v9::PathSearch(Position(3, 3), Position(3, 3), plan, 1, 1), Position(3, 3));
    // A goal walled in, and a goal that is a wall.
    const Plan walled = PlanFromRows({"#####################", "#..#.#"});
    EXPECT_EQ(v9::PathSearch(Position(1, 1), Position(4, 1), walled, 1, 1), Position(1, 1));
    EXPECT_EQ(v9::PathSearch(Position(1, 1), Position(3, 1), walled, 1, 1), Position(1, 1));
}

TEST(MazechaseV9PathSearch, FreeCellsSideBySideDoNotMakeTheSearchGoRound) {
    // With base cost 0 a vitamin costs nothing to enter; a field of them must
    // neither loop nor lose the way back to the start.
    Plan field = PlanFromRows({"#####################", "#ooooooooo###########", "#ooooooooo###########",
                               "#ooooooooo###########"});
    Position first = v9::PathSearch(Position(1, 1), Position(9, 3), field, 0, 1);
    EXPECT_TRUE(first == Position(2, 1) || first == Position(1, 2)) << first.x << ", " << first.y;
    EXPECT_EQ(v9::LastPathCost(), 0);
}
