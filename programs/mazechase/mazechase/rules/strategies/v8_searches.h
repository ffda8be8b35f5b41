// Version 8's moves and breadth-first searches over the grid. Every search
// follows the version's own movement rule (MayStep) on the plan it is given,
// so that a plan with cells taken as walls steers the search.
#pragma once
#include <vector>

#include "plan.h"

namespace v8 {

// An int per cell of the grid, indexed [x][y] like a Plan.
struct IntGrid {
    int cells[PlanWidth][PlanHeight];
    int* operator[](int x) { return cells[x]; }
    const int* operator[](int x) const { return cells[x]; }
    void Fill(int value);
    int& at(Position p) { return cells[p.x][p.y]; }
    int at(Position p) const { return cells[p.x][p.y]; }
};

// Distances are capped here: 336 means "cannot be reached".
constexpr int Unreachable = PlanCells;

// Steps 0 stay, 1 up, 2 left, 3 down, 4 right.
constexpr int StepCount = 5;
constexpr Position StepTable[StepCount] = {Position(0, 0), Position(0, -1), Position(-1, 0), Position(0, 1),
                                           Position(1, 0)};
// The step index of each view row (up, down, right, left).
constexpr int StepOfViewRow[4] = {1, 3, 4, 2};
// The answer of every search that finds nothing. The cell (0, 0) is never
// offered as a neighbour, so no search can mistake it for a found cell.
constexpr Position NoCell = Position(0, 0);

// The cell one step away (wrapped).
Position Stepped(Position from, int step);

// From Maison: to Rien, Gomme, Vitamine, Porte or Maison; from Porte: to Rien,
// Gomme, Vitamine or Porte; from anything else: to Rien, Gomme or Vitamine.
// Staying is always allowed.
bool MayStep(const Plan& plan, Position from, Position to);

struct Move {
    int step;
    Position cell;
};
// The cells one may step to from `from`, in step order (staying first when
// asked), never (0, 0).
std::vector<Move> Neighbours(const Plan& plan, Position from, bool withStay);

// Breadth-first step counts from `from`; Unreachable elsewhere.
IntGrid Distances(const Plan& plan, Position from);

// Breadth-first distances from several cells, each starting at its own value
// (the nearest start wins by start value + steps). Cells not reached get
// `unreached`.
struct Source {
    Position cell;
    int value;
};
IntGrid DistancesFrom(const Plan& plan, const std::vector<Source>& sources, int unreached);

// The nearest reachable cell whose map value lies in [lo, hi] (hi = lo when hi
// is given as 9); among equally near cells a later one (x outer, y inner)
// replaces the choice with one chance in three. NoCell when none.
Position NearestInWindow(const Plan& plan, Position from, const IntGrid& map, int lo, int hi);

// The step index (1..4) of the first step of a shortest path; 0 when
// from = to or when to cannot be reached.
int FirstStep(const Plan& plan, Position from, Position to);

// Length of a shortest path found by two waves grown from a and from b until
// they meet; 0 when a = b, Unreachable when they never meet.
int PathLength(const Plan& plan, Position a, Position b);

// The smallest map value strictly between lo and hi; hi when there is none.
int SmallestAbove(const IntGrid& map, int lo, int hi);

}  // namespace v8
