/*
 * Converts this version's direction numbering, steps over the torus, turns a plan into score
 * values and fills the cell-to-cell distance table. FillAll has to run before any ShortFlood so
 * that cells a flood never reaches still hold the map's score value. ShortFlood then overwrites
 * only the distances it reaches. DescentStep reads those distances from the target's grid and
 * walks downhill toward the target.
 */
#include "v6_distance_table.h"

namespace v6 {

int ToClock(int directionIndex) {
    static const int clock[DirectionCount] = {ClockUp, ClockDown, ClockRight, ClockLeft};
    // Masking with 3 keeps any index inside the four entries.
    return clock[directionIndex & 3];
}

Position ClockNeighbour(Position p, int clockDirection) {
    const Position& step = ClockSteps[clockDirection & 3];
    return Wrap(Position(p.x + step.x, p.y + step.y));
}

Position CellAlongRay(Position from, int directionIndex, int steps) {
    const Position& step = DirectionSteps[directionIndex & 3];
    // The modulo folds large positive step counts back into the plan before Wrap.
    return Wrap(Position((from.x + step.x * steps) % PlanWidth, (from.y + step.y * steps) % PlanHeight));
}

bool IsBlocked(int code) { return code == Mur || code == Porte || code == Maison; }

Grid ScoreMapOf(const Plan& plan) {
    Grid map;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            int code = plan[x][y];
            map.values[x][y] = IsBlocked(code) ? BlockedScore : code == Vitamine ? VitaminScore : OpenScore;
        }
    return map;
}

DistanceTable::DistanceTable() : values_(static_cast<size_t>(PlanCells) * PlanCells, 0) {}

void DistanceTable::FillAll(const Grid& map) {
    // This layout, from * PlanCells + x * PlanHeight + y, matches Index, so grid `from` here is
    // the grid of the cell whose CellIndex equals `from`.
    for (int from = 0; from < PlanCells; ++from)
        for (int x = 0; x < PlanWidth; ++x)
            for (int y = 0; y < PlanHeight; ++y)
                values_[static_cast<size_t>(from) * PlanCells + x * PlanHeight + y] = map.values[x][y];
}

// Breadth first: the same distances as a depth-first flood that overwrites
// larger values, without its repeated visits.
void DistanceTable::ShortFlood(Position from, const Plan& plan) {
    Position frontier[PlanCells];
    bool reached[PlanWidth][PlanHeight] = {};
    int count = 0;
    frontier[count++] = from;
    reached[from.x][from.y] = true;
    Set(from, from, 0);
    int begin = 0;
    // The cells in begin..end are all at depth - 1. A cell is marked reached when it is queued, so
    // it is queued at most once and frontier never overflows PlanCells. The loop stops after
    // FloodReach levels or when a level adds nothing.
    for (int depth = 1; depth <= FloodReach && begin < count; ++depth) {
        int end = count;
        for (int i = begin; i < end; ++i)
            for (int d = 0; d < 4; ++d) {
                Position next = ClockNeighbour(frontier[i], d);
                if (reached[next.x][next.y] || IsBlocked(plan[next.x][next.y])) continue;
                reached[next.x][next.y] = true;
                Set(from, next, depth);
                frontier[count++] = next;
            }
        begin = end;
    }
}

int DescentStep(Position cell, Position target, const DistanceTable& table) {
    // The grid of the target holds each cell's distance from the target. A neighbour holding
    // exactly one less lies on a shortest way there.
    int closer = table.At(target, cell) - 1;
    for (int d : {ClockLeft, ClockDown, ClockRight})
        if (table.At(target, ClockNeighbour(cell, d)) == closer) return d;
    return ClockUp;
}

}  // namespace v6
