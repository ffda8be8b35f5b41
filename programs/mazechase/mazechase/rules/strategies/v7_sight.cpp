/*
 * Helpers that read a view's rays and the remembered plan: who is seen along a ray and how far,
 * which cells are turns or pockets, and the nearest target of a kind by a PathTable's distances.
 * Ray index i is the cell i + 1 steps along direction d. Every nearest-cell search scans x outer
 * and y inner and keeps only strictly smaller distances below Far, so full ties go to the earliest
 * cell and (0, 0) means none.
 */
#include "v7_sight.h"

namespace v7 {
namespace {

const Position AboveDoor(10, 5);
constexpr int Far = 100;

// Views are read no further than the code that ended the ray: what lies
// after it was not written for this move.
bool EndsRay(int code) { return code == Mur || code == Porte || code == SeenGobbix || code == SeenFantome; }

// Both pellet kinds count, so a vitamin joins its neighbours' group in PelletClusters.
bool IsPellet(int code) { return code == Gomme || code == Vitamine; }

}  // namespace

Position CellAlong(Position from, int direction, int steps) {
    // direction & 3 keeps the index in 0..3; the modulo keeps large step counts within one turn of
    // the grid before Wrap is applied.
    const Position& step = DirectionSteps[direction & 3];
    return Wrap(Position((from.x + step.x * steps) % PlanWidth, (from.y + step.y * steps) % PlanHeight));
}

Sighting NearestPlayer(const View& view) {
    Sighting best;
    for (int d = 0; d < DirectionCount; ++d)
        for (int i = 0; i < ViewLength; ++i) {
            int code = view[d][i];
            // The strict comparison keeps the earlier direction when two rays show the player at
            // the same index.
            if (code == SeenGobbix && (!best.Seen() || i < best.index)) best = Sighting{d, i};
            if (EndsRay(code)) break;
        }
    return best;
}

int LastRayWithPlayer(const View& view) {
    int last = -1;
    for (int d = 0; d < DirectionCount; ++d)
        for (int i = 0; i < ViewLength; ++i) {
            // Later directions overwrite earlier ones, so the last ray in direction order wins.
            if (view[d][i] == SeenGobbix) last = d;
            if (EndsRay(view[d][i])) break;
        }
    return last;
}

int PlayerDistance(const View& view) { return NearestPlayer(view).index; }

Sighting NearestGhost(const View& view, Position viewer, bool vitaminStops) {
    Sighting best;
    for (int d = 0; d < DirectionCount; ++d) {
        if (d == Down && viewer == AboveDoor) continue;
        for (int i = 0; i < ViewLength; ++i) {
            int code = view[d][i];
            // A ray ends at its first ghost, so only the nearest ghost on each ray is compared.
            if (code == SeenFantome && (!best.Seen() || i < best.index)) best = Sighting{d, i};
            if (EndsRay(code) || (vitaminStops && code == Vitamine)) break;
        }
    }
    return best;
}

int GhostDistance(const View& view, Position viewer) { return NearestGhost(view, viewer, false).index; }
int GhostDistanceVitamin(const View& view, Position viewer) { return NearestGhost(view, viewer, true).index; }

int CountGommes(const Plan& plan) {
    int count = 0;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (plan[x][y] == Gomme) ++count;
    return count;
}

bool IsWallOrDoor(int code) { return code == Mur || code == Porte; }

bool IsTurnCell(const Plan& plan, Position cell) {
    if (cell == AboveDoor) return false;
    auto open = [&](int d) {
        Position n = Neighbour(cell, d);
        return !IsWallOrDoor(plan[n.x][n.y]);
    };
    // One open vertical side and one open horizontal side are enough; a cell open only up and down
    // is not a turn.
    return (open(Up) || open(Down)) && (open(Right) || open(Left));
}

// A straight line without wall or door would go round the torus for ever;
// it is counted once round.
int OpenRayCount(const Plan& plan, Position cell) {
    int total = 0;
    for (int d = 0; d < DirectionCount; ++d) {
        // Horizontal rays may run the grid's width and vertical rays its height, so a ray with no
        // wall stops after one turn around. A full open row adds the width, its last step landing
        // back on the cell.
        int longest = DirectionSteps[d].x != 0 ? PlanWidth : PlanHeight;
        Position at = cell;
        for (int passed = 0; passed < longest; ++passed) {
            at = Neighbour(at, d);
            if (IsWallOrDoor(plan[at.x][at.y])) break;
            ++total;
        }
    }
    return total;
}

int OpenNeighbourCount(const Plan& plan, Position cell) {
    int open = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            // The block includes the cell itself, and the final minus one removes it. For example,
            // a straight walled corridor cell has 3 open cells in the block, giving 2.
            Position p = Wrap(Position(cell.x + dx, cell.y + dy));
            if (!IsWallOrDoor(plan[p.x][p.y])) ++open;
        }
    return open - 1;
}

bool IsHidingCell(const Plan& plan, Position cell) {
    // For example, a dead-end cell with two open cells in its single ray and two open cells in its
    // block qualifies.
    return !IsWallOrDoor(plan[cell.x][cell.y]) && OpenRayCount(plan, cell) < 3 && OpenNeighbourCount(plan, cell) < 5;
}

Position QuadrantHidingCell(int role, const Plan& plan, const PathTable& paths) {
    int x0, x1, y0, y1;
    switch (role) {
        case 1: x0 = 0, x1 = 9, y0 = 8, y1 = 15; break;
        case 2: x0 = 0, x1 = 9, y0 = 0, y1 = 7; break;
        case 3: x0 = 10, x1 = 20, y0 = 0, y1 = 7; break;
        case 4: x0 = 10, x1 = 20, y0 = 8, y1 = 15; break;
        default: return Position(0, 0);   // a ghost that never left a start cell has no quarter
    }
    Position found(0, 0);
    int best = Far;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            Position cell(x, y);
            if (!IsHidingCell(plan, cell)) continue;
            int distance = paths.DistanceTo(cell);
            // The strict comparison keeps the first hiding cell in scan order among equal
            // distances.
            if (distance < best) {
                best = distance;
                found = cell;
            }
        }
    return found;
}

Position NearestTurnPellet(const Plan& plan, const PathTable& paths) {
    Position found(0, 0);
    int best = Far;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            Position cell(x, y);
            if (plan[x][y] != Gomme || !IsTurnCell(plan, cell)) continue;
            int distance = paths.DistanceTo(cell);
            if (distance < best) {
                best = distance;
                found = cell;
            }
        }
    return found;
}

Position NearestGomme(const Plan& plan, const PathTable& paths, Position except) {
    Position found(0, 0);
    int best = Far;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            Position cell(x, y);
            if (plan[x][y] != Gomme || cell == except) continue;
            int distance = paths.DistanceTo(cell);
            if (distance < best) {
                best = distance;
                found = cell;
            }
        }
    return found;
}

// Each group of touching pellets is labelled once; every member's count is
// the group's size less itself.
ClusterSizes PelletClusters(const Plan& plan) {
    ClusterSizes result{};
    bool labelled[PlanWidth][PlanHeight] = {};
    Position members[PlanCells];
    // members acts as a queue that grows while it is read, giving a breadth-first fill; cells are
    // labelled when queued, so none is queued twice.
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            if (labelled[x][y] || !IsPellet(plan[x][y])) continue;
            int count = 0;
            members[count++] = Position(x, y);
            labelled[x][y] = true;
            for (int i = 0; i < count; ++i)
                for (int d = 0; d < DirectionCount; ++d) {
                    Position n = Neighbour(members[i], d);
                    if (labelled[n.x][n.y] || !IsPellet(plan[n.x][n.y])) continue;
                    labelled[n.x][n.y] = true;
                    members[count++] = n;
                }
            // Three touching pellets each get 2.
            for (int i = 0; i < count; ++i) result.sizes[members[i].x][members[i].y] = count - 1;
        }
    return result;
}

}  // namespace v7
