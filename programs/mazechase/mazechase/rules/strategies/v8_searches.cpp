/*
 * Grid searches the version's agents build their moves from: wrapped single steps, neighbour lists
 * filtered by MayStep, distance waves from one or several starts, and queries built on them. Each
 * call starts from fresh grids and keeps nothing between calls; only NearestInWindow draws random
 * numbers. Neighbours never yields (0, 0), so a search aimed at NoCell finds nothing, and
 * FirstStep then answers 0, a stay.
 */
#include "v8_searches.h"

#include <deque>
#include <queue>

#include "random_int.h"

namespace v8 {
namespace {

bool IsCorridor(int code) { return code == Rien || code == Gomme || code == Vitamine; }

}  // namespace

void IntGrid::Fill(int value) {
    for (auto& column : cells)
        for (int& cell : column) cell = value;
}

Position Stepped(Position from, int step) {
    return Wrap(Position(from.x + StepTable[step].x, from.y + StepTable[step].y));
}

bool MayStep(const Plan& plan, Position from, Position to) {
    if (from == to) return true;
    const int source = plan[from.x][from.y], target = plan[to.x][to.y];
    if (IsCorridor(target)) return true;
    // The door cannot be re-entered: from Maison the door and other house cells are open, but from
    // the door only further door cells are. So the walk goes house, door, corridor and never back
    // inside.
    if (source == Maison) return target == Porte || target == Maison;
    if (source == Porte) return target == Porte;
    return false;
}

std::vector<Move> Neighbours(const Plan& plan, Position from, bool withStay) {
    std::vector<Move> moves;
    moves.reserve(StepCount);
    for (int step = withStay ? 0 : 1; step < StepCount; ++step) {
        Position cell = Stepped(from, step);
        // (0, 0) stands for "no cell" in this version's answers.
        if (cell == NoCell) continue;
        if (MayStep(plan, from, cell)) moves.push_back({step, cell});
    }
    return moves;
}

IntGrid Distances(const Plan& plan, Position from) {
    return DistancesFrom(plan, {{from, 0}}, Unreachable);
}

IntGrid DistancesFrom(const Plan& plan, const std::vector<Source>& sources, int unreached) {
    IntGrid distance;
    distance.Fill(unreached);
    IntGrid done;
    done.Fill(0);
    // Steps all cost one, but the starts differ: cells are settled in order of
    // their value.
    using Entry = std::pair<int, int>;   // value, cell index
    // Min-heap on (value, index): the smallest value pops first, and among equal values the lower
    // index, which means smaller x first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    IntGrid best;
    best.Fill(-1);
    for (const Source& source : sources) {
        Position cell = Wrap(source.cell);
        // A cell listed twice keeps its lowest start value. A higher entry pushed earlier stays in
        // the queue but is dropped by the done check once the cell is settled.
        if (best.at(cell) < 0 || source.value < best.at(cell)) {
            best.at(cell) = source.value;
            queue.push({source.value, cell.x * PlanHeight + cell.y});
        }
    }
    while (!queue.empty()) {
        auto [value, index] = queue.top();
        queue.pop();
        Position cell(index / PlanHeight, index % PlanHeight);
        if (done.at(cell)) continue;
        done.at(cell) = 1;
        distance.at(cell) = value;
        for (const Move& move : Neighbours(plan, cell, false)) {
            if (done.at(move.cell)) continue;
            if (best.at(move.cell) >= 0 && best.at(move.cell) <= value + 1) continue;
            best.at(move.cell) = value + 1;
            queue.push({value + 1, move.cell.x * PlanHeight + move.cell.y});
        }
    }
    return distance;
}

Position NearestInWindow(const Plan& plan, Position from, const IntGrid& map, int lo, int hi) {
    // Example: (Vitamine, 9) becomes the window [2, 2], so only cells holding exactly Vitamine
    // qualify.
    if (hi == 9) hi = lo;
    IntGrid distance = Distances(plan, from);
    Position best = NoCell;
    int bestDistance = Unreachable;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            int value = map[x][y], d = distance[x][y];
            if (value < lo || value > hi || d >= Unreachable) continue;
            if (d < bestDistance || (d == bestDistance && RandomInt(0, 2) == 0)) {
                bestDistance = d;
                best = Position(x, y);
            }
        }
    return best;
}

int FirstStep(const Plan& plan, Position from, Position to) {
    from = Wrap(from);
    to = Wrap(to);
    if (from == to) return 0;
    IntGrid first;
    first.Fill(-1);
    first.at(from) = 0;
    std::deque<Position> queue{from};
    while (!queue.empty()) {
        Position cell = queue.front();
        queue.pop_front();
        for (const Move& move : Neighbours(plan, cell, false)) {
            if (first.at(move.cell) >= 0) continue;
            // Each cell inherits the step its parent was reached by, so every cell carries the
            // first step of the path that found it.
            first.at(move.cell) = cell == from ? move.step : first.at(cell);
            if (move.cell == to) return first.at(move.cell);
            queue.push_back(move.cell);
        }
    }
    return 0;
}

int PathLength(const Plan& plan, Position a, Position b) {
    a = Wrap(a);
    b = Wrap(b);
    if (a == b) return 0;
    IntGrid depth[2];
    depth[0].Fill(-1);
    depth[1].Fill(-1);
    depth[0].at(a) = 0;
    depth[1].at(b) = 0;
    std::vector<Position> front[2] = {{a}, {b}};
    // Grow the two waves one layer at a time, in turn; the first cell that
    // one wave finds already in the other joins them.
    while (!front[0].empty() || !front[1].empty()) {
        // Example: a and b three apart on a straight corridor. Side 0 reaches depth 1, then side 1
        // reaches depth 1. Side 0 then finds a cell at depth 2 that side 1 holds at depth 1, and 3
        // is returned.
        for (int side = 0; side < 2; ++side) {
            std::vector<Position> next;
            for (Position cell : front[side])
                for (const Move& move : Neighbours(plan, cell, false)) {
                    if (depth[side].at(move.cell) >= 0) continue;
                    depth[side].at(move.cell) = depth[side].at(cell) + 1;
                    if (depth[1 - side].at(move.cell) >= 0)
                        return depth[side].at(move.cell) + depth[1 - side].at(move.cell);
                    next.push_back(move.cell);
                }
            front[side] = std::move(next);
        }
    }
    return Unreachable;
}

int SmallestAbove(const IntGrid& map, int lo, int hi) {
    // Example: values 0, 5, 3 and 336 with lo 0 and hi 336 give 3, because the tests exclude both
    // ends.
    int smallest = hi;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (map[x][y] > lo && map[x][y] < smallest) smallest = map[x][y];
    return smallest;
}

}  // namespace v8
