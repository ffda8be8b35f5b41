// Version 1's common ground: a breadth-first distance map over the agent's own
// plan copy, the readings of a view and the ways to pick a step that both of
// its agents share.
#pragma once
#include <array>

#include "strategy.h"

namespace v1 {

using Neighbours = std::array<Position, DirectionCount>;
using RayIndices = std::array<int, DirectionCount>;
using DistanceGrid = std::array<std::array<int, PlanHeight>, PlanWidth>;

// DistanceMap's values: walls, and cells 100 or more steps away (or cut off).
constexpr int WallDistance = -1;
constexpr int FarDistance = 100;

// The cells (10, 6) and (10, 7), the door and the house cell below it: the
// random steps of this version never choose them.
bool IsDoorway(Position p);

// Up, down, right, left. Only the horizontal neighbours wrap; a vertical
// neighbour may lie outside the grid, where this version sees a wall.
Neighbours CrossNeighbours(int x, int y);
// The agent's own plan at p, a wall for a cell outside the grid.
int CellOrWall(const Plan& plan, Position p);

bool InGhostHouse(int x, int y);

// Per direction, the index of the last entry equal to code up to the ray's
// stopping entry, or -1.
RayIndices FindInView(const View& view, int code);
bool SeesInView(const View& view, int code);
// Writes every Rien, Gomme and Vitamine the view shows into plan.
void RecordView(const View& view, Plan& plan, int x, int y);

// Per direction, the wrapped neighbour when it is a wall or a doorway cell,
// else (0, 0) for a free direction.
Neighbours BlockedAround(int x, int y, const Plan& plan);
// target when it is not (x, y) and not blocked; else a random direction
// allowed by blocked. Stays on (x, y) when no direction is allowed.
Position ChooseMove(int x, int y, const Neighbours& blocked, const Plan& plan, Position target);
// A random cell none of Mur, Porte, Maison; (0, 0) when the plan has none.
Position RandomOpenCell(const Plan& plan);

// Steps from every cell to (tx, ty) wrapped, through anything but walls.
DistanceGrid DistanceMap(int tx, int ty, const Plan& plan);
// The first cell of a shortest path from (fx, fy) to (tx, ty); the last
// fitting direction wins. Stays on (fx, fy) when the target is out of reach.
Position PathStep(int fx, int fy, int tx, int ty, const Plan& plan);

// ChooseMove after blocking every direction showing code closer than reach.
Position AvoidStep(int x, int y, const View& view, const Plan& plan, int code, int reach, Position target);
// ChooseMove after blocking the direction leading back to previous.
Position NoReturnStep(int x, int y, const Plan& plan, Position previous, Position target);

}  // namespace v1
