// The race the version 8 player runs before fleeing: the ghosts' wave and its
// own grow one move at a time, the ghosts claiming cells first; the cells the
// player claims and keeps are where it can still go.
#pragma once
#include "v8_searches.h"

namespace v8 {

constexpr int EscapeDepth = 5;   // the player's own cell is depth 1

struct EscapeRace {
    IntGrid depth;       // the player's depth on the cells it kept, 0 elsewhere
    IntGrid firstStep;   // the step (1..4) from the player's cell that leads there
    bool escaped = false;   // some cell kept at EscapeDepth
};

// Ghosts start from every cell listed; the player from `at`.
EscapeRace RunEscapeRace(const Plan& plan, Position at, const std::vector<Position>& ghostCells);

// Tries the ghosts' cells of belief distance k for k = 12 down to 1 (the
// stalest first) and keeps the first race in which the player escapes, or the
// last one.
EscapeRace EscapeFrom(const Plan& plan, Position at, const IntGrid& ghostDistance);

// The plan the player may flee over: cells outside its kept wave become Mur,
// and so do the first steps that lead to no cell of EscapeDepth.
Plan SafePlan(const Plan& plan, Position at, const EscapeRace& race);

}  // namespace v8
