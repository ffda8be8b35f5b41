/*
 * Judges the cell an agent asks for on its turn. The player's wish is first wrapped onto the
 * torus, while a ghost's wish must already lie on the grid. Each wish then passes an entry test
 * and the one-step test, and any refusal returns the agent's current cell.
 */
#include "move_rules.h"

bool IsStayOrSingleStep(Position from, Position to) {
    int dx = to.x - from.x;
    int dy = to.y - from.y;
    // A difference of width minus one is a single step across the joined edge: from x 0 to x 20
    // gives dx 20.
    if (dy == 0) return dx == 0 || dx == 1 || dx == -1 || dx == PlanWidth - 1 || dx == -(PlanWidth - 1);
    if (dx == 0) return dy == 1 || dy == -1 || dy == PlanHeight - 1 || dy == -(PlanHeight - 1);
    return false;
}

Position JudgeGobbixMove(const Plan& live, Position from, Position wish) {
    // Wide arithmetic: a wild answer near the int limits must not overflow.
    long long x = (static_cast<long long>(wish.x) + PlanWidth) % PlanWidth;
    long long y = (static_cast<long long>(wish.y) + PlanHeight) % PlanHeight;
    // This is negative only when the wish lay more than one grid size below zero: x -22 gives (-22
    // + 21) % 21 = -1.
    if (x < 0 || y < 0) return from;
    Position to(static_cast<int>(x), static_cast<int>(y));
    if (!GobbixCanEnter(live, to)) return from;
    return IsStayOrSingleStep(from, to) ? to : from;
}

Position JudgeFantomeMove(const Plan& live, Position from, Position wish) {
    if (!FantomeCanEnter(live, wish)) return from;
    if (!IsStayOrSingleStep(from, wish)) return from;
    int here = live[from.x][from.y];
    int there = live[wish.x][wish.y];
    // A ghost can reach the door only from inside the house or from the door itself, so the house
    // is left one way.
    if (there == Porte && here != Maison && here != Porte) return from;
    if (there == Maison && here == Porte) return from;
    return wish;
}
