// Judging the cell an agent asks for. A refused wish leaves the agent where it is.
#pragma once
#include "plan.h"

// The fixed start cells of ghosts 0..3, in the house.
constexpr Position FantomeStarts[4] = {Position(8, 8), Position(9, 8), Position(10, 8), Position(11, 8)};

// True when to is from itself or one of its four neighbours on the torus
// (both given inside the grid).
bool IsStayOrSingleStep(Position from, Position to);

// The player's wish is first wrapped onto the grid (one turn at most: an
// answer still negative after adding a grid size is refused); it is accepted
// on Rien, Gomme or Vitamine of the live plan when it is a single step or no
// step. Returns the player's new cell.
Position JudgeGobbixMove(const Plan& live, Position from, Position wish);

// A ghost's wish must lie inside the grid as given (a ghost crossing an edge
// names the cell on the other side), not on Mur, a single step or no step
// away; it enters Porte only from Maison or Porte, and Maison never from
// Porte. Returns the ghost's new cell.
Position JudgeFantomeMove(const Plan& live, Position from, Position wish);
