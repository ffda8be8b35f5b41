#include "v10_step_maps.h"

#include <climits>
#include <deque>

#include "factories.h"

namespace v10 {
namespace {

// Far more draws than a search for one of three corners in four ever needs.
constexpr int MaxCornerDraws = 1000;

// The player's marks ignore cells in the first column and row (their
// non-wrapped test starts at 1), as the walk back does.
bool InsideInner(Position p) { return p.x > 0 && p.x < PlanWidth && p.y > 0 && p.y < PlanHeight; }

// The first player in sight before a wall or a door, non-wrapped; NoCell when none.
Position SeenPlayer(Position at, const View& view) {
    for (int d = 0; d < DirectionCount; ++d)
        for (int k = 0; k < ViewLength; ++k) {
            int code = view[d][k];
            if (code == SeenGobbix) {
                const Position& step = DirectionSteps[d];
                return Position(at.x + step.x * (k + 1), at.y + step.y * (k + 1));
            }
            if (code == Mur || code == Porte || code == SeenFantome) break;
        }
    return NoCell;
}

// The direction in which a cell counted past the grid's edge lies.
int TowardsOffGrid(Position cell) {
    if (cell.y < 0) return Up;
    if (cell.y >= PlanHeight) return Down;
    return cell.x >= PlanWidth ? Right : Left;
}

}  // namespace

Position StepFrom(Position at, int d) {
    return Position(at.x + DirectionSteps[d].x, at.y + DirectionSteps[d].y);
}

bool IsNeighbour(Position a, Position b) {
    for (int d = 0; d < DirectionCount; ++d)
        if (StepFrom(a, d) == b) return true;
    return false;
}

void FloodSteps(StepMap& map, const Plan& plan, Position origin) {
    for (auto& column : map.steps)
        for (double& value : column) value = 0;
    if (!InsidePlan(origin)) return;
    // Breadth first: every cell gets its final value once, the same values a
    // depth-first relaxation settles on after many revisits.
    std::deque<Position> queue{origin};
    map[origin.x][origin.y] = 1;
    while (!queue.empty()) {
        Position cell = queue.front();
        queue.pop_front();
        if (plan[cell.x][cell.y] == Porte) continue;
        double next = map[cell.x][cell.y] + 1;
        for (int d = 0; d < DirectionCount; ++d) {
            Position n = StepFrom(cell, d);
            if (!InsidePlan(n) || plan[n.x][n.y] == Mur) continue;
            double& value = map[n.x][n.y];
            if (value == 0 || value > next) {
                value = next;
                queue.push_back(n);
            }
        }
    }
}

Position WalkBack(const StepMap& map, Position target, Position from) {
    if (target == from) return from;
    // Every step back lowers the map value by one, so the walk ends. Following
    // only the last qualifying direction gives the answer that trying every
    // direction in turn (and keeping the last) would, without visiting every
    // shortest path.
    Position cell = target;
    for (;;) {
        if (IsNeighbour(cell, from)) return cell;
        if (!InsidePlan(cell)) return from;
        Position back = NoCell;
        for (int d = 0; d < DirectionCount; ++d) {
            Position n = StepFrom(cell, d);
            if (InsideInner(n) && map[n.x][n.y] == map[cell.x][cell.y] - 1) back = n;
        }
        if (back == NoCell) return from;
        cell = back;
    }
}

Position RandomCorner() {
    switch (RandomInt(1, 4)) {
        case 1: return Position(1, 1);
        case 2: return Position(19, 1);
        case 3: return Position(1, 14);
        default: return Position(19, 14);
    }
}

Position StepAside(Position at, Position avoid, const View& view) {
    for (int d = 0; d < DirectionCount; ++d) {
        if (view[d][0] == Mur) continue;
        Position next = StepFrom(at, d);
        if (next != avoid) return next;
    }
    return at;
}

Position NearestMarked(const StepMap& map, const Marks& marks) {
    Position best = NoCell;
    double bestSteps = 1000;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            double steps = map[x][y];
            if (marks[x][y] != 2 || steps == 0 || steps == 1) continue;
            if (steps < bestSteps) {
                bestSteps = steps;
                best = Position(x, y);
            }
        }
    return best;
}

void GhostCells(Position at, const View& view, Position ghosts[DirectionCount]) {
    for (int d = 0; d < DirectionCount; ++d) {
        ghosts[d] = NoCell;
        for (int k = 0; k < ViewLength; ++k) {
            int code = view[d][k];
            if (code == SeenFantome) {
                const Position& step = DirectionSteps[d];
                ghosts[d] = Position(at.x + step.x * (k + 1), at.y + step.y * (k + 1));
                break;
            }
            if (code == Mur || code == Porte || code == SeenGobbix) break;
        }
    }
}

// ----------------------------------------------------------------- the ghost

void PatrolFantome::Init(const Plan& plan) {
    plan_ = plan;
    corner_ = RandomCorner();
}

Position PatrolFantome::Play(int x, int y, int vitamin, const View& view) {
    Position at(x, y);
    if (at == corner_) {
        // The next corner shares a side of the maze with this one (it may be
        // this one again), never the one across the diagonal.
        Position next = corner_;
        for (int i = 0; i < MaxCornerDraws; ++i) {
            Position drawn = RandomCorner();
            if (drawn.x == corner_.x || drawn.y == corner_.y) {
                next = drawn;
                break;
            }
        }
        corner_ = next;
    }
    Position seen = SeenPlayer(at, view);
    if (seen != NoCell) {
        lastSeen_ = seen;
        trail_ = Wrap(seen);
    }
    if (at == trail_) trail_ = NoCell;

    int here = plan_[x][y];
    if (here == Maison || here == Porte) {
        // Out of the house: along the row to the door's column, then up.
        if (x == 10) return Position(10, y - 1);
        return x < 10 ? Position(x + 1, y) : Position(x - 1, y);
    }

    Position target = corner_;
    if (vitamin == 1) {
        if (seen != NoCell && IsNeighbour(lastSeen_, at)) return StepAside(at, lastSeen_, view);
    } else if (seen != NoCell) {
        // Seen through the tunnel (off the grid as counted): the step map has
        // no tunnel and would lead the long way round while the player slips
        // to and fro across the edge, so the ghost steps along its line of sight.
        if (!InsidePlan(seen)) return Neighbour(at, TowardsOffGrid(seen));
        target = seen;
    } else if (trail_ != NoCell) {
        // A player that steps out of sight and back again would otherwise
        // lead the ghost to and fro between it and its corner for ever.
        target = trail_;
    }
    FloodSteps(steps_, plan_, at);
    Position step = WalkBack(steps_, target, at);
    if (step == at && target == trail_ && target != corner_) {
        trail_ = NoCell;   // no way there: back to the patrol
        step = WalkBack(steps_, corner_, at);
    }
    return step;
}

// ---------------------------------------------------------------- the player

void NearestPelletGobbix::Init(const Plan& plan) {
    plan_ = plan;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            pellets_[x][y] = plan[x][y] == Gomme || plan[x][y] == Vitamine ? 2 : 0;
    movesSinceGhost_ = 0;
    lastGhost_ = NoCell;
}

void NearestPelletGobbix::ForgetEatenPellets(Position at, const View& view) {
    if (pellets_[at.x][at.y] == 2) pellets_[at.x][at.y] = 1;
    for (int d = 0; d < DirectionCount; ++d)
        for (int k = 0; k < ViewLength; ++k) {
            int code = view[d][k];
            if (code == Mur || code == Porte || code == SeenGobbix || code == SeenFantome) break;
            if (code != Rien) continue;
            const Position& step = DirectionSteps[d];
            Position cell(at.x + step.x * (k + 1), at.y + step.y * (k + 1));
            if (InsideInner(cell)) pellets_[cell.x][cell.y] = 1;
        }
}

bool NearestPelletGobbix::AnyPelletLeft() const {
    for (const auto& column : pellets_.marks)
        for (int mark : column)
            if (mark == 2) return true;
    return false;
}

Position NearestPelletGobbix::Play(int x, int y, int vitamin, const View& view) {
    Position at(x, y);
    if (at == lastGhost_) lastGhost_ = NoCell;

    FloodSteps(steps_, plan_, at);
    Position ghosts[DirectionCount];
    GhostCells(at, view, ghosts);
    Marks ghostMarks{};
    bool ghostInSight = false;
    for (const Position& ghost : ghosts) {
        if (ghost == NoCell) continue;
        ghostInSight = true;
        if (InsidePlan(ghost)) ghostMarks[ghost.x][ghost.y] = 2;
    }
    Position nearestGhost = NearestMarked(steps_, ghostMarks);
    if (nearestGhost == NoCell) {
        if (movesSinceGhost_ < INT_MAX) ++movesSinceGhost_;
    } else {
        lastGhost_ = nearestGhost;
        movesSinceGhost_ = 0;
    }

    // Chosen before this view is taken into account.
    Position pellet = NearestMarked(steps_, pellets_);
    ForgetEatenPellets(at, view);
    if (!AnyPelletLeft()) return at;

    Position target = pellet;
    if (vitamin == 1) {
        if (ghostInSight) target = lastGhost_;
    } else if (movesSinceGhost_ < 2 && lastGhost_ != NoCell && IsNeighbour(lastGhost_, at)) {
        Position aside = StepAside(at, lastGhost_, view);
        lastGhost_ = at;
        return aside;
    }
    if (target == NoCell) return at;
    return WalkBack(steps_, target, at);
}

}  // namespace v10

REGISTER_STRATEGY_VERSION(10, "Plus court chemin", v10::PatrolFantome, v10::NearestPelletGobbix);
