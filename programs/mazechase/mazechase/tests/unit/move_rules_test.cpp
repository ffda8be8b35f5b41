/*
 * Checks the two move judges on one small maze. Each takes the agent's cell and its wished cell
 * and returns where the agent ends up, falling back to its own cell when the wish is refused. Only
 * single horizontal or vertical steps onto an enterable cell are kept. The player's wish is
 * wrapped across the edges first, which the door and house then bar to it. A ghost gets no
 * wrapping and may use the door only on the way out of the house.
 */
#include <gtest/gtest.h>

#include "plan_fixtures.h"
#include "move_rules.h"

namespace {
// y 0 walls; y 1 an open row joined through the edges; y 2..4 the house,
// door at (10, 2), house cells on row 3, more house below.
const Plan Maze = PlanFromRows({
    "#####################",
    "....................o",
    "#.........D.........#",
    "#.......HHHHH.......#",
    "#.......HHHHH.......#",
});
}  // namespace

TEST(JudgeGobbixMove, WrapsItsAnswerAndTakesSingleStepsOnOpenCells) {
    struct Case { const char* name; Position from, wish, expected; };
    // Up-down wrapping of (4, -1) lands on (4, 15), one of the all-wall rows, so it is refused.
    // -22 plus one width of 21 is still -1, off the grid. The largest int must be refused like any
    // far cell.
    const Case cases[] = {
        {"step right", {4, 1}, {5, 1}, {5, 1}},
        {"stay", {4, 1}, {4, 1}, {4, 1}},
        {"step down", {4, 1}, {4, 2}, {4, 2}},
        {"left off the edge wraps", {0, 1}, {-1, 1}, {20, 1}},
        {"right off the edge wraps", {20, 1}, {21, 1}, {0, 1}},
        {"naming the far cell also works", {0, 1}, {20, 1}, {20, 1}},
        {"two cells away", {4, 1}, {6, 1}, {4, 1}},
        {"diagonal", {4, 1}, {5, 2}, {4, 1}},
        {"into a wall", {4, 1}, {4, 0}, {4, 1}},
        {"onto the door", {10, 1}, {10, 2}, {10, 1}},
        {"into the house", {8, 2}, {8, 3}, {8, 2}},
        {"still negative after one wrap", {0, 1}, {-22, 1}, {0, 1}},
        {"far off the grid", {4, 1}, {2147483647, 1}, {4, 1}},
        {"up off the edge wraps onto a wall", {4, 1}, {4, -1}, {4, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeGobbixMove(Maze, c.from, c.wish), c.expected) << c.name;
}

TEST(JudgeFantomeMove, NoWrappingAndTheDoorRules) {
    struct Case { const char* name; Position from, wish, expected; };
    // A ghost crosses the edge only by naming (20, 1) outright. The door passes one way: house to
    // door to corridor, never corridor or side cell to door, nor door back into the house. Yet
    // house cells touching a corridor on the side, as (7, 3) and (8, 3), let ghosts in and out.
    const Case cases[] = {
        {"step right", {4, 1}, {5, 1}, {5, 1}},
        {"stay", {9, 3}, {9, 3}, {9, 3}},
        {"left off the edge refused", {0, 1}, {-1, 1}, {0, 1}},
        {"naming the far cell crosses the edge", {0, 1}, {20, 1}, {20, 1}},
        {"and back", {20, 1}, {0, 1}, {0, 1}},
        {"two cells away", {4, 1}, {6, 1}, {4, 1}},
        {"diagonal", {4, 1}, {5, 2}, {4, 1}},
        {"into a wall", {4, 1}, {4, 0}, {4, 1}},
        {"house to door", {10, 3}, {10, 2}, {10, 2}},
        {"door to corridor", {10, 2}, {10, 1}, {10, 1}},
        {"corridor to door", {10, 1}, {10, 2}, {10, 1}},
        {"side corridor to door", {9, 2}, {10, 2}, {9, 2}},
        {"door back into the house", {10, 2}, {10, 3}, {10, 2}},
        {"house to house", {9, 3}, {10, 3}, {10, 3}},
        {"house down to house", {9, 3}, {9, 4}, {9, 4}},
        {"corridor into the house from the side", {7, 3}, {8, 3}, {8, 3}},
        {"house out to the corridor beside it", {8, 3}, {7, 3}, {7, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeFantomeMove(Maze, c.from, c.wish), c.expected) << c.name;
}
