// Version 6's geometry: its clockwise directions, its score values and the
// table of bounded distances from every cell to every other cell.
#pragma once
#include <vector>

#include "plan.h"

namespace v6 {

// Score values of the maps this version keeps.
constexpr int OpenScore = 300;       // a corridor cell (pellet or not, until seen eaten)
constexpr int VitaminScore = 800;    // a vitamin cell
constexpr int BlockedScore = 6000;   // Mur, Porte, Maison: no agent of this version walks there

// Floods stop after this many steps: farther cells keep their score value.
constexpr int FloodReach = 29;

// This version numbers directions clockwise, so that a turn by 2 is a reverse.
enum ClockDirection : int { ClockUp = 0, ClockRight = 1, ClockDown = 2, ClockLeft = 3 };
constexpr Position ClockSteps[4] = {Position(0, -1), Position(1, 0), Position(0, 1), Position(-1, 0)};

// The ClockSteps index of a DirectionSteps index (right and down swap numbers).
int ToClock(int directionIndex);
// The cell one step away in a ClockSteps direction, on the torus.
Position ClockNeighbour(Position p, int clockDirection);
// The cell steps cells away in a DirectionSteps direction, on the torus.
Position CellAlongRay(Position from, int directionIndex, int steps);

// A value per cell, indexed like a Plan.
struct Grid {
    int values[PlanWidth][PlanHeight];
    int& operator[](Position p) { return values[p.x][p.y]; }
    int operator[](Position p) const { return values[p.x][p.y]; }
};

bool IsBlocked(int code);   // Mur, Porte or Maison
// 6000 on blocked cells, 800 on vitamins, 300 elsewhere.
Grid ScoreMapOf(const Plan& plan);

// One grid per cell: At(from, cell) is the number of steps from `from` to
// `cell` when a flood from `from` reached it, else the value it was filled with.
class DistanceTable {
public:
    DistanceTable();
    // Every grid becomes a copy of the map (so that no grid is ever read unfilled).
    void FillAll(const Grid& map);
    // Bounded flood from one cell over cells that are not blocked in the plan:
    // cells up to FloodReach steps away get their distance, the cell itself 0.
    void ShortFlood(Position from, const Plan& plan);
    int At(Position from, Position cell) const { return values_[Index(from, cell)]; }
    void Set(Position from, Position cell, int value) { values_[Index(from, cell)] = value; }

private:
    static int CellIndex(Position p) { return p.x * PlanHeight + p.y; }
    static size_t Index(Position from, Position cell) {
        return static_cast<size_t>(CellIndex(from)) * PlanCells + CellIndex(cell);
    }
    std::vector<int> values_;
};

// The ClockSteps direction of a step from cell toward target along the
// table: left, then down, then right when that neighbour is one step closer;
// up otherwise (also when no neighbour is closer, e.g. beyond the flood's reach).
int DescentStep(Position cell, Position target, const DistanceTable& table);

}  // namespace v6
