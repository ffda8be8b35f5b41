/*
 * The breadth-first distance map, view readers and step pickers shared by version 1's ghost and
 * player. DistanceMap floods from a target over the agent's own plan, and PathStep reads it to
 * take one step along a shortest path. BlockedAround builds a set of blocked neighbours, AvoidStep
 * or NoReturnStep add their own entries, and ChooseMove takes the target unless it is blocked,
 * else draws a random allowed direction. Views are read ray by ray, each ray ending at the first
 * wall, door, player or ghost.
 */
#include "v1_searches.h"

#include <vector>

namespace v1 {
namespace {

// Marks a free direction in a Neighbours set; ChooseMove sees a direction as blocked only when its
// entry equals the real cross neighbour.
const Position Free(0, 0);

bool StopsRay(int code) { return code == Mur || code == Porte || code == SeenGobbix || code == SeenFantome; }

// Draws directions until one is allowed. The caller makes sure one is, so the
// loop ends; the bound only guards against a generator that never gives it.
template <typename Allowed>
int DrawAllowedDirection(Allowed allowed) {
    for (int tries = 0; tries < 10000; ++tries) {
        int d = RandomInt(0, 3);
        if (allowed(d)) return d;
    }
    // After 10000 refused draws a fixed scan takes the first allowed direction; -1 means none is.
    for (int d = 0; d < DirectionCount; ++d)
        if (allowed(d)) return d;
    return -1;
}

}  // namespace

bool IsDoorway(Position p) { return p == Position(10, 6) || p == Position(10, 7); }

// At x = 0 the left neighbour wraps to (PlanWidth - 1, y), while y - 1 on the top row gives -1,
// off the grid.
Neighbours CrossNeighbours(int x, int y) {
    return {Position(x, y - 1), Position(x, y + 1), Position((x + 1) % PlanWidth, y),
            Position((x + PlanWidth - 1) % PlanWidth, y)};
}

int CellOrWall(const Plan& plan, Position p) { return InsidePlan(p) ? plan[p.x][p.y] : Mur; }

bool InGhostHouse(int x, int y) { return x >= 8 && x <= 12 && y >= 7 && y <= 8; }

RayIndices FindInView(const View& view, int code) {
    RayIndices found;
    for (int d = 0; d < DirectionCount; ++d) {
        found[d] = -1;
        for (int i = 0; i < ViewLength; ++i) {
            // Each match overwrites, so the index kept is the last before the stop; for a code
            // that stops the ray, such as SeenFantome, that is its only match.
            if (view[d][i] == code) found[d] = i;
            if (StopsRay(view[d][i])) break;
        }
    }
    return found;
}

bool SeesInView(const View& view, int code) {
    for (int index : FindInView(view, code))
        if (index >= 0) return true;
    return false;
}

void RecordView(const View& view, Plan& plan, int x, int y) {
    for (int d = 0; d < DirectionCount; ++d) {
        Position cell(x, y);
        // Writing stops before the first stopping entry, so a ghost or player cell keeps its
        // earlier value in plan.
        for (int i = 0; i < ViewLength && !StopsRay(view[d][i]); ++i) {
            cell = Neighbour(cell, d);
            int code = view[d][i];
            if (code == Rien || code == Gomme || code == Vitamine) plan[cell.x][cell.y] = code;
        }
    }
}

Neighbours BlockedAround(int x, int y, const Plan& plan) {
    Neighbours blocked;
    for (int d = 0; d < DirectionCount; ++d) {
        Position next = Neighbour(Position(x, y), d);
        // A blocked direction holds its wrapped neighbour; a free one holds Free.
        blocked[d] = (plan[next.x][next.y] == Mur || IsDoorway(next)) ? next : Free;
    }
    return blocked;
}

Position ChooseMove(int x, int y, const Neighbours& blocked, const Plan& plan, Position target) {
    const Position here(x, y);
    // A target that is neither here nor listed as blocked is returned as it is, with no check that
    // it is adjacent.
    if (target != here) {
        bool isBlocked = false;
        for (const Position& b : blocked)
            if (b == target) isBlocked = true;
        if (!isBlocked) return target;
    }
    const Neighbours n = CrossNeighbours(x, y);
    // Every direction counts as blocked only when each entry equals its cross neighbour, so none
    // holds Free.
    bool everyDirectionBlocked = true;
    for (int d = 0; d < DirectionCount; ++d)
        if (blocked[d] != n[d]) everyDirectionBlocked = false;

    // With every direction blocked, anything but a wall or a doorway will do;
    // otherwise any direction left unblocked. A neighbour outside the grid is
    // never taken.
    auto allowed = [&](int d) {
        if (!InsidePlan(n[d])) return false;
        if (everyDirectionBlocked) return CellOrWall(plan, n[d]) != Mur && !IsDoorway(n[d]);
        return n[d] != blocked[d];
    };
    bool any = false;
    for (int d = 0; d < DirectionCount; ++d) any = any || allowed(d);
    if (!any) return here;   // walled in: stay rather than draw for ever
    int d = DrawAllowedDirection(allowed);
    return d < 0 ? here : n[d];
}

Position RandomOpenCell(const Plan& plan) {
    auto open = [&](int x, int y) { return plan[x][y] != Mur && plan[x][y] != Porte && plan[x][y] != Maison; };
    bool any = false;
    for (int x = 0; x < PlanWidth && !any; ++x)
        for (int y = 0; y < PlanHeight && !any; ++y) any = open(x, y);
    // The draw loop returns only an open cell, so a plan without one answers (0, 0) instead of
    // looping.
    if (!any) return Position(0, 0);
    for (;;) {
        int x = RandomInt(0, 20);
        int y = RandomInt(0, 15);
        if (open(x, y)) return Position(x, y);
    }
}

DistanceGrid DistanceMap(int tx, int ty, const Plan& plan) {
    DistanceGrid distance;
    // Walls start at -1 so the check below never lets the flood into them; every other cell starts
    // at FarDistance.
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) distance[x][y] = plan[x][y] == Mur ? WallDistance : FarDistance;
    const Position target = Wrap(Position(tx, ty));
    distance[target.x][target.y] = 0;
    std::vector<Position> queue;
    queue.reserve(PlanCells);
    queue.push_back(target);
    // The vector is read by index as a queue; breadth-first order settles each cell on first
    // reach, so it is pushed at most once and PlanCells reserved is enough.
    for (size_t next = 0; next < queue.size(); ++next) {
        const Position cell = queue[next];
        const int reached = distance[cell.x][cell.y] + 1;
        for (const Position& n : CrossNeighbours(cell.x, cell.y)) {
            // Skipping cells at reached or less also stops the flood at 100 steps, since a
            // FarDistance cell is never lowered to 100 or more.
            if (!InsidePlan(n) || distance[n.x][n.y] <= reached) continue;
            distance[n.x][n.y] = reached;
            queue.push_back(n);
        }
    }
    return distance;
}

Position PathStep(int fx, int fy, int tx, int ty, const Plan& plan) {
    const Position from(fx, fy);
    if (from == Position(tx, ty)) return from;
    const DistanceGrid distance = DistanceMap(tx, ty, plan);
    const int here = distance[fx][fy];
    Position step = from;
    // A neighbour one step closer; walls (-1) never count, and a cell no path
    // reaches has none, so the agent stays.
    for (const Position& n : CrossNeighbours(fx, fy))
        if (InsidePlan(n) && distance[n.x][n.y] >= 0 && distance[n.x][n.y] == here - 1) step = n;
    return step;
}

Position AvoidStep(int x, int y, const View& view, const Plan& plan, int code, int reach, Position target) {
    Neighbours blocked = BlockedAround(x, y, plan);
    const RayIndices seen = FindInView(view, code);
    // With reach 3, entries 0 to 2 (up to 3 cells away) block that direction, using the unwrapped
    // neighbour.
    for (int d = 0; d < DirectionCount; ++d)
        if (seen[d] >= 0 && seen[d] < reach)
            blocked[d] = Position(x + DirectionSteps[d].x, y + DirectionSteps[d].y);
    return ChooseMove(x, y, blocked, plan, target);
}

Position NoReturnStep(int x, int y, const Plan& plan, Position previous, Position target) {
    Neighbours blocked = BlockedAround(x, y, plan);
    // Blocks the step back to previous; a target that is some other free cell is still taken.
    for (int d = 0; d < DirectionCount; ++d)
        if (Position(x + DirectionSteps[d].x, y + DirectionSteps[d].y) == previous) blocked[d] = previous;
    return ChooseMove(x, y, blocked, plan, target);
}

}  // namespace v1
