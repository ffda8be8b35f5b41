// Version 9's directions and its least-cost search over the torus.
#pragma once
#include "plan.h"

namespace v9 {

// Direction indices are those of DirectionSteps: 0 up, 1 down, 2 right, 3 left.
int TurnLeft(int direction);
int TurnRight(int direction);
int Opposite(int direction);

// The direction of the step from a to b. A neighbour across an edge of the
// torus is recognised as such (from (0, 7) to (20, 7) is a step left); other
// cells are judged by their coordinates, x first. From a cell to itself it
// prints "J'y suis deja!!!!" and answers right.
int StepDirection(Position from, Position to);

// Least-cost search from start to goal over plan (wrapped neighbours, Mur and
// Porte never entered). Entering Maison costs 1000; entering a corridor costs
// baseCost, or with pelletFlag 1: baseCost + 2 for Rien, + 1 for Gomme, + 0 for
// Vitamine. Answers the first cell of the cheapest path (the goal itself when
// it is adjacent), or start when there is no path: goal = start, goal
// unreachable.
Position PathSearch(Position start, Position goal, const Plan& plan, int baseCost, int pelletFlag);

// The cost of the last successful search (for tests), or -1.
int LastPathCost();

}  // namespace v9
