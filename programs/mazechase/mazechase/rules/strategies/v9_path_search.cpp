#include "v9_path_search.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace v9 {
namespace {

// One record per cell, reset by every search.
struct NodeRecord {
    int parent = -1;   // cell index of the parent; -1 for the start and for cells not reached
    bool open = false;
    bool closed = false;
    int g = 0;         // cost from the start
};

constexpr int NoParent = -1;

int CellIndex(Position p) { return p.x * PlanHeight + p.y; }
Position CellAt(int index) { return Position(index / PlanHeight, index % PlanHeight); }

// The search lists are shared by every search of the process; agents play one
// at a time, so searches never overlap. Each search leaves them empty.
NodeRecord NodeTable[PlanCells];
std::vector<int> OpenList;     // kept sorted by cost, equal costs in insertion order
std::vector<int> ClosedList;   // in the order the cells were closed
int lastCost = -1;

void ResetSearch() {
    for (NodeRecord& record : NodeTable) record = NodeRecord();
    OpenList.clear();
    ClosedList.clear();
}

void InsertOpen(int cell) {
    int cost = NodeTable[cell].g;
    auto at = std::find_if(OpenList.begin(), OpenList.end(), [cost](int other) { return NodeTable[other].g > cost; });
    OpenList.insert(at, cell);
    NodeTable[cell].open = true;
}

void RemoveFrom(std::vector<int>& list, int cell) { list.erase(std::remove(list.begin(), list.end(), cell), list.end()); }

int StepCost(int code, int baseCost, int pelletFlag) {
    if (code == Maison) return 1000;
    if (pelletFlag != 1) return baseCost;
    if (code >= Rien && code <= Vitamine) return baseCost - code + 2;
    // A ghost mark left in a memory: priced like an eaten corridor, never
    // cheaper (a negative price would let the search go round for ever).
    return baseCost + 2;
}

// The order neighbours are looked at: up, right, down, left.
constexpr int SearchOrder[4] = {Up, Right, Down, Left};

}  // namespace

int TurnLeft(int direction) {
    static const int left[4] = {Left, Right, Up, Down};
    return left[direction & 3];
}

int TurnRight(int direction) {
    static const int right[4] = {Right, Left, Down, Up};
    return right[direction & 3];
}

int Opposite(int direction) {
    static const int opposite[4] = {Down, Up, Left, Right};
    return opposite[direction & 3];
}

int StepDirection(Position from, Position to) {
    if (from == to) {
        std::cout << "J'y suis deja!!!!" << std::endl;
        return Right;
    }
    for (int d = 0; d < DirectionCount; ++d)
        if (Neighbour(from, d) == to) return d;
    if (from.x != to.x) return from.x < to.x ? Right : Left;
    return from.y < to.y ? Down : Up;
}

Position PathSearch(Position start, Position goal, const Plan& plan, int baseCost, int pelletFlag) {
    ResetSearch();
    lastCost = -1;
    start = Wrap(start);
    goal = Wrap(goal);
    if (start == goal) return start;
    const int startCell = CellIndex(start), goalCell = CellIndex(goal);
    InsertOpen(startCell);

    bool reached = false;
    // Every cell is closed at most once per improvement of its cost; the bound
    // only guards against a plan that would make costs go round.
    for (int pops = 0; !OpenList.empty() && pops < 64 * PlanCells; ++pops) {
        int current = OpenList.front();
        OpenList.erase(OpenList.begin());
        NodeTable[current].open = false;
        if (current == goalCell) {
            reached = true;
            break;
        }
        Position here = CellAt(current);
        for (int d : SearchOrder) {
            Position next = Neighbour(here, d);
            int code = plan[next.x][next.y];
            if (code == Mur || code == Porte) continue;
            int cell = CellIndex(next);
            if (cell == startCell) continue;   // the start's cost 0 is never beaten
            int cost = NodeTable[current].g + StepCost(code, baseCost, pelletFlag);
            NodeRecord& record = NodeTable[cell];
            // An open cell takes an equal offer (its parent becomes the later
            // one); a closed cell is reopened only for a strictly cheaper one,
            // so that two free cells side by side cannot reopen each other.
            bool take = (!record.open && !record.closed) || (record.open && record.g >= cost) ||
                        (record.closed && record.g > cost);
            if (!take) continue;
            record.parent = current;
            record.g = cost;
            if (record.closed) {
                RemoveFrom(ClosedList, cell);
                record.closed = false;
            }
            if (record.open) RemoveFrom(OpenList, cell);
            InsertOpen(cell);
        }
        ClosedList.push_back(current);
        NodeTable[current].closed = true;
    }

    Position answer = start;
    if (reached) {
        // Back from the goal to the cell whose parent is the start; a chain
        // longer than the grid would be a loop, and then the agent stays.
        int cell = goalCell;
        for (int steps = 0; steps < PlanCells && NodeTable[cell].parent != NoParent; ++steps) {
            if (NodeTable[cell].parent == startCell) {
                answer = CellAt(cell);
                lastCost = NodeTable[goalCell].g;
                break;
            }
            cell = NodeTable[cell].parent;
        }
    }
    OpenList.clear();
    ClosedList.clear();
    return answer;
}

int LastPathCost() { return lastCost; }

}  // namespace v9
