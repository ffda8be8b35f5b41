// What version 7 reads from a view and from its memory of the maze.
#pragma once
#include "strategy.h"
#include "v7_cell_graph.h"

namespace v7 {

// An agent seen in a view: the ray it lies on and how far (0 = next cell).
struct Sighting {
    int direction = -1;   // -1 when nothing was seen
    int index = -1;
    bool Seen() const { return direction >= 0; }
};

// The player, rays read until Mur, Porte or a ghost: the nearest sighting
// (first direction on ties).
Sighting NearestPlayer(const View& view);
// The direction of the last ray (in direction order) that shows the player; -1 when none does.
int LastRayWithPlayer(const View& view);
// The smallest index of the player in a ray, or -1.
int PlayerDistance(const View& view);

// The ghosts, rays read until Mur or Porte (and also Vitamine when
// vitaminStops); the down ray is not read from (10, 5), above the door.
Sighting NearestGhost(const View& view, Position viewer, bool vitaminStops);
int GhostDistance(const View& view, Position viewer);
int GhostDistanceVitamin(const View& view, Position viewer);

// The cell steps cells away in a direction, on the torus.
Position CellAlong(Position from, int direction, int steps);

int CountGommes(const Plan& plan);

bool IsWallOrDoor(int code);
// A cell where a vertical and a horizontal way meet (never the cell above the door).
bool IsTurnCell(const Plan& plan, Position cell);
// Cells passed in straight lines from the cell before a wall or door, summed
// over the four directions.
int OpenRayCount(const Plan& plan, Position cell);
// Cells of the 3 by 3 block around the cell that are neither wall nor door, less one.
int OpenNeighbourCount(const Plan& plan, Position cell);
// A pocket: few open cells in sight and around.
bool IsHidingCell(const Plan& plan, Position cell);

// The first hiding cell of the role's quarter (x outer, y inner) with the
// smallest distance below 100; (0, 0) when none. Roles 1 lower left, 2 upper
// left, 3 upper right, 4 lower right.
Position QuadrantHidingCell(int role, const Plan& plan, const PathTable& paths);
// The first pellet on a turn cell (x outer, y inner) with the smallest
// distance below 100; (0, 0) when none.
Position NearestTurnPellet(const Plan& plan, const PathTable& paths);
// The first Gomme cell (x outer, y inner), other than `except`, with the
// smallest distance below 100; (0, 0) when none.
Position NearestGomme(const Plan& plan, const PathTable& paths, Position except = Position(-1, -1));

// For every cell holding Gomme or Vitamine, the number of other such cells
// reachable from it through neighbouring ones; 0 elsewhere.
struct ClusterSizes {
    int sizes[PlanWidth][PlanHeight];
    int operator[](Position p) const { return sizes[p.x][p.y]; }
};
ClusterSizes PelletClusters(const Plan& plan);

}  // namespace v7
