// Version 10: agents that find their way on step maps flooded from their own
// cell over the plan they were given (the maps do not wrap), and walk back
// along them from a target. The ghost patrols between the maze's corners and
// chases the player while it sees it; the player walks to the nearest pellet
// it believes is still there, steps away from a ghost next to it and hunts
// the ghosts under a vitamin.
#pragma once
#include "strategy.h"

namespace v10 {

// No cell: a ghost not seen, a target not found.
constexpr Position NoCell(-1, -1);

// 0 for a cell not reached, otherwise 1 + the number of steps from the origin.
struct StepMap {
    double steps[PlanWidth][PlanHeight];
    double* operator[](int x) { return steps[x]; }
    const double* operator[](int x) const { return steps[x]; }
};

// Per cell 2 (pellet believed present), 1 (known eaten) or 0 (never held one);
// the same scale marks the ghosts in sight.
struct Marks {
    int marks[PlanWidth][PlanHeight];
    int* operator[](int x) { return marks[x]; }
    const int* operator[](int x) const { return marks[x]; }
};

// The non-wrapped neighbour of at in direction d (it may lie off the grid).
Position StepFrom(Position at, int d);

// b is one non-wrapped step away from a.
bool IsNeighbour(Position a, Position b);

// Steps from origin without wrapping; walls are never entered and a door is
// reached but never passed through.
void FloodSteps(StepMap& map, const Plan& plan, Position origin);

// The cell next to from on a shortest path from from to target, found by
// walking back from the target along the map (neighbours in columns and rows
// 1 and beyond only, the last qualifying direction at each step). A target
// one step from from is answered as it is. When no walk reaches from (target
// unreached, off the grid, or from itself) the answer is from: stay.
Position WalkBack(const StepMap& map, Position target, Position from);

// RandomInt(1, 4): 1 (1, 1), 2 (19, 1), 3 (1, 14), 4 (19, 14).
Position RandomCorner();

// The non-wrapped neighbour of the first direction whose view entry 0 is not a
// wall and which is not avoid; at itself when there is none.
Position StepAside(Position at, Position avoid, const View& view);

// Among the cells marked 2, the first in scan order (x outer, y inner) with
// the smallest step value that is reached, not the origin and below 1000;
// NoCell when there is none.
Position NearestMarked(const StepMap& map, const Marks& marks);

// Per direction the first ghost of the row, k + 1 non-wrapped steps away for
// index k (so it may lie off the grid); NoCell for a row without one.
void GhostCells(Position at, const View& view, Position ghosts[DirectionCount]);

class PatrolFantome : public Fantome {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

private:
    Plan plan_{};
    Position corner_ = NoCell;
    Position lastSeen_ = NoCell;
    // Where the player was last seen, until the ghost gets there (NoCell then).
    Position trail_ = NoCell;
    StepMap steps_{};
};

class NearestPelletGobbix : public Gobbix {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

private:
    void ForgetEatenPellets(Position at, const View& view);
    bool AnyPelletLeft() const;

    Plan plan_{};
    Marks pellets_{};
    Position lastGhost_ = NoCell;
    int movesSinceGhost_ = 0;
    StepMap steps_{};
};

}  // namespace v10
