/*
 * Two agents that steer by a kept heading, dir_, which a series of rules run each tick may
 * overwrite in turn. The ghost wanders, turning at walls and at random into side openings. It
 * swings towards a player seen along a row and chases the last cell it was seen on for up to five
 * ticks through PathSearch; under a vitamin it turns off the player's row and waits in the house.
 * The player first copies its view into memory_, a plan of what it last saw, and aims for the
 * nearest remembered pellet. Ghost rules then override that heading: avoid, hunt, dash for a
 * vitamin, or escape a dead end. A target cell with a kind and a countdown of five carries a plan
 * across ticks.
 */
#include "v9_agents.h"

#include <algorithm>

#include "factories.h"
#include "v9_path_search.h"

namespace v9 {
namespace {

bool EndsRay(int code) { return code == Mur || code == Porte || code == SeenFantome || code == SeenGobbix; }

// The cell `steps` cells away from `from` in direction d, without wrapping.
Position Ahead(Position from, int d, int steps) {
    return Position(from.x + DirectionSteps[d].x * steps, from.y + DirectionSteps[d].y * steps);
}

bool IsWallOrDoor(int code) { return code == Mur || code == Porte; }

}  // namespace

// Example: a row Gomme, Gomme, SeenFantome gives 2 for SeenFantome and -1 for Vitamine. The code
// test comes before the ray-end test, so a code that ends rays can still be found.
int IndexInRow(const View& view, int d, int code) {
    for (int k = 0; k < ViewLength; ++k) {
        if (view[d][k] == code) return k;
        if (EndsRay(view[d][k])) return -1;
    }
    return -1;
}

// Only the first cell is read: a row with a wall two cells away still counts as open.
bool RowBlocked(const View& view, int d, bool ghostsBlock) {
    int code = view[d][0];
    return IsWallOrDoor(code) || (ghostsBlock && code == SeenFantome);
}

// ---------------------------------------------------------------- the ghost

namespace {

bool PlayerInRow(const View& view, int d) { return IndexInRow(view, d, SeenGobbix) >= 0; }

bool PlayerVisible(const View& view) {
    for (int d = 0; d < DirectionCount; ++d)
        if (PlayerInRow(view, d)) return true;
    return false;
}

}  // namespace

void SteeringFantome::Init(const Plan& plan) {
    dir_ = Up;
    plan_ = plan;
    target_ = Position(0, 0);
    countdown_ = 0;
}

void SteeringFantome::Wander(Position at, const View& view) {
    Position ahead = Ahead(at, dir_, 1);
    auto blocked = [&](int d) { return RowBlocked(view, d, false); };
    // The wall ahead is read from the plan, but the sides are read from the view, where a door
    // also blocks.
    if (!InsidePlan(ahead) || plan_[ahead.x][ahead.y] == Mur) {
        // A wall ahead: turn to a free side, at random when both are free.
        if (RandomInt(0, 1) == 1) {
            if (blocked(TurnRight(dir_)))
                dir_ = blocked(TurnLeft(dir_)) ? Opposite(dir_) : TurnLeft(dir_);
            else
                dir_ = TurnRight(dir_);
        } else {
            if (!blocked(TurnLeft(dir_)))
                dir_ = TurnLeft(dir_);
            else if (blocked(TurnRight(dir_)))
                dir_ = Opposite(dir_);
            else
                dir_ = TurnRight(dir_);
        }
        return;
    }
    if (plan_[at.x][at.y] == Porte) return;
    // In a corridor: keep going, or take a side opening.
    int choice = RandomInt(0, 2);
    int first = choice == 1 ? TurnRight(dir_) : TurnLeft(dir_);
    int second = choice == 1 ? TurnLeft(dir_) : TurnRight(dir_);
    if (choice == 2) return;
    if (!blocked(first))
        dir_ = first;
    else if (!blocked(second))
        dir_ = second;
}

void SteeringFantome::LookForPlayer(Position at, const View& view) {
    for (int d = 0; d < DirectionCount; ++d) {
        Position next = Ahead(at, d, 1);
        // Only rows whose first plan cell is inside the plan and not a wall qualify, and the first
        // such row wins.
        if (PlayerInRow(view, d) && InsidePlan(next) && plan_[next.x][next.y] != Mur) {
            dir_ = d;
            break;
        }
    }
    if (!PlayerVisible(view)) return;
    // The player's cell; seen in another row when the row ahead cannot be
    // walked (a ray through the tunnel's mouth).
    int row = dir_;
    // The heading's row is tried first. If the player is not in it, because no row qualified
    // above, the first row that shows the player is used.
    int k = IndexInRow(view, row, SeenGobbix);
    for (int d = 0; k < 0 && d < DirectionCount; ++d) {
        row = d;
        k = IndexInRow(view, d, SeenGobbix);
    }
    // Index k lies k + 1 cells away, so a player at index 0 stands on the next cell. The countdown
    // goes back to 5 at every tick the player stays in sight.
    target_ = Wrap(Ahead(at, row, k + 1));
    countdown_ = 5;
}

Position SteeringFantome::Play(int x, int y, int vitamin, const View& view) {
    const Position at(x, y);
    // 1. A player straight ahead, or the chased cell reached, ends the chase.
    if (PlayerInRow(view, dir_) || at == target_) {
        target_ = Position(0, 0);
        countdown_ = 0;
    }
    // 2-3. Wander, then turn towards a player in sight.
    Wander(at, view);
    LookForPlayer(at, view);
    // 4. Chase the last seen cell.
    if (target_ != Position(0, 0) && countdown_ != 0 && vitamin == 0) {
        target_ = Wrap(target_);
        Position next = PathSearch(at, target_, plan_, 0, 1);
        dir_ = StepDirection(at, next);
        --countdown_;
    } else {
        target_ = Position(0, 0);
        countdown_ = 0;
    }
    // 5. Under a vitamin, leave a player's row by a side.
    if (vitamin == 1) {
        // There is no break, so when the player shows in several rows the last of them decides.
        for (int i = 0; i < DirectionCount; ++i) {
            if (!PlayerInRow(view, i)) continue;
            bool rightBlocked = RowBlocked(view, TurnRight(i), true);
            bool leftBlocked = RowBlocked(view, TurnLeft(i), true);
            if (rightBlocked && leftBlocked)
                dir_ = Opposite(i);
            else if (rightBlocked)
                dir_ = TurnLeft(i);
            else if (leftBlocked)
                dir_ = TurnRight(i);
            else
                dir_ = RandomInt(0, 1) == 1 ? TurnLeft(i) : TurnRight(i);
        }
    }
    // 6. The house: out through the door, or wait inside under a vitamin.
    const int here = plan_[x][y];
    if (vitamin == 0) {
        if (here == Porte) {
            dir_ = Up;
        } else if (here == Maison) {
            // With the way up closed, x <= 9 goes right when that side is open, x >= 11 goes left
            // when that side is open, and anything else goes down. For example, x = 10 always goes
            // Down.
            int up = view[Up][0], right = view[Right][0], left = view[Left][0];
            if (up != Mur && up != SeenFantome)
                dir_ = Up;
            else if (right != Mur && right != Porte && right != SeenFantome && x <= 9)
                dir_ = Right;
            else if (left == Mur || left == Porte || left == SeenFantome || x <= 10)
                dir_ = Down;
            else
                dir_ = Left;
        }
    } else if (here == Maison) {
        return at;
    }
    // 7.
    return Neighbour(at, dir_);
}

// --------------------------------------------------------------- the player

namespace {

bool GhostInRow(const View& view, int d) { return IndexInRow(view, d, SeenFantome) >= 0; }
bool PelletInRow(const View& view, int d) { return IndexInRow(view, d, Gomme) >= 0; }
bool VitaminInRow(const View& view, int d) { return IndexInRow(view, d, Vitamine) >= 0; }

bool GhostVisible(const View& view) {
    for (int d = 0; d < DirectionCount; ++d)
        if (GhostInRow(view, d)) return true;
    return false;
}

constexpr int MaxPelletsConsidered = 500;
constexpr int MaxVitaminsConsidered = 4;

// Among the first `limit` cells holding `code` (x outer, y inner), the nearest
// to `from` by squared distance, the horizontal one also measured across the
// tunnel; the first of equals. `from` when there is none.
Position NearestCellHolding(const Plan& memory, Position from, int code, int limit) {
    Position best = from;
    long bestDistance = -1;
    int seen = 0;
    // The limit counts matching cells, not cells scanned. With MaxVitaminsConsidered only the
    // first four vitamins in x-then-y order compete.
    for (int px = 0; px < PlanWidth && seen < limit; ++px) {
        for (int py = 0; py < PlanHeight && seen < limit; ++py) {
            if (memory[px][py] != code) continue;
            ++seen;
            long dx = px - from.x, dy = py - from.y;
            long dxAcross = px - from.x - PlanWidth;
            long distance = std::min(dx * dx, dxAcross * dxAcross) + dy * dy;
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = Position(px, py);
            }
        }
    }
    return best;
}

}  // namespace

void SteeringGobbix::Init(const Plan& plan) {
    dir_ = prevDir_ = prevPrevDir_ = Right;
    memory_ = plan;
    target_ = Position(0, 0);
    countdown_ = 0;
    kind_ = NoTarget;
    hasPelletGoal_ = false;
}

Position SteeringGobbix::NearestPelletCell(Position from) const {
    return NearestCellHolding(memory_, from, Gomme, MaxPelletsConsidered);
}

Position SteeringGobbix::NearestVitaminCell(Position from) const {
    return NearestCellHolding(memory_, from, Vitamine, MaxVitaminsConsidered);
}

// Right is tried before left. Cells outside the plan count as closed, and so do remembered walls,
// doors and house cells.
int SteeringGobbix::SideOpen(int d, Position cell) const {
    auto open = [&](int side) {
        Position beside = Ahead(cell, side, 1);
        if (!InsidePlan(beside)) return false;
        int code = memory_[beside.x][beside.y];
        return code != Mur && code != Porte && code != Maison;
    };
    if (open(TurnRight(d))) return 1;
    if (open(TurnLeft(d))) return 2;
    return 0;
}

bool SteeringGobbix::MemoryHoldsPellet() const {
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (memory_[x][y] == Gomme) return true;
    return false;
}

void SteeringGobbix::SetTarget(Position target, int kind) {
    target_ = target;
    kind_ = kind;
    countdown_ = 5;
}

void SteeringGobbix::Record(Position at, const View& view) {
    memory_[at.x][at.y] = Rien;
    for (int d = 0; d < DirectionCount; ++d) {
        Position next = Ahead(at, d, 1);
        if (!InsidePlan(next)) continue;
        int code = memory_[next.x][next.y];
        // The adjacent cell is judged from memory, not from the view, so a row into a remembered
        // wall, door or house cell is not copied.
        if (code == Mur || code == Porte || code == Maison) continue;
        Position cell = at;
        for (int k = 0; k < ViewLength; ++k) {
            int seen = view[d][k];
            // A ray that went all the way round ends on the player's own cell,
            // which was just recorded as eaten.
            if (seen == SeenGobbix) break;
            cell = Neighbour(cell, d);
            // Every cell up to and including the one that ends the ray takes the code seen there.
            memory_[cell.x][cell.y] = seen;
            if (seen == Mur || seen == Porte || seen == SeenFantome) break;
        }
    }
}

void SteeringGobbix::ExpireTarget(Position at, int vitamin, const View& view) {
    // A ghost target is dropped as soon as any ghost is in sight, so the hunting steps can pick a
    // fresh one from the view.
    if (kind_ == GhostTarget && GhostVisible(view)) ClearTarget();
    // Vitamin and escape targets are dropped while a vitamin is active, ghost targets while none
    // is.
    if (((kind_ == VitaminTarget || kind_ == EscapeTarget) && vitamin == 1) || (kind_ == GhostTarget && vitamin == 0) ||
        countdown_ == 0 || at == target_)
        ClearTarget();
}

void SteeringGobbix::SteerAlongCorridor(const View& view) {
    auto blocked = [&](int d) { return RowBlocked(view, d, true); };
    if (!blocked(dir_) && PelletInRow(view, dir_) && !GhostInRow(view, dir_)) return;
    const int right = TurnRight(dir_), left = TurnLeft(dir_);
    const bool rightBlocked = blocked(right), leftBlocked = blocked(left);
    const bool aheadOpen = !blocked(dir_);
    if (rightBlocked && leftBlocked) {
        if (!aheadOpen) dir_ = Opposite(dir_);
        return;
    }
    // With one side closed the player turns to the other side even when the way ahead is open.
    if (rightBlocked) {
        dir_ = left;
        return;
    }
    if (leftBlocked) {
        dir_ = right;
        return;
    }
    const bool ghostRight = GhostInRow(view, right), ghostLeft = GhostInRow(view, left);
    if (ghostRight && !ghostLeft) {
        dir_ = left;
        return;
    }
    if (ghostLeft && !ghostRight) {
        dir_ = right;
        return;
    }
    if (ghostLeft && ghostRight && aheadOpen) return;
    // No ghost on either side (or on both with the way ahead closed): by pellets.
    const bool pelletRight = PelletInRow(view, right), pelletLeft = PelletInRow(view, left);
    if (pelletLeft && !pelletRight) {
        dir_ = left;
        return;
    }
    if (pelletRight && !pelletLeft) {
        dir_ = right;
        return;
    }
    if (!pelletLeft && !pelletRight && aheadOpen) return;
    // The sides tie here: pellets on both sides, or on neither with the way ahead closed. A random
    // side is taken.
    dir_ = RandomInt(0, 1) == 1 ? right : left;
}

void SteeringGobbix::HeadForPellet(Position at, int vitamin, const View& view) {
    Position goal = NearestPelletCell(at);
    // This runs after SteerAlongCorridor and replaces its heading, unless a ghost stands in the
    // chosen row with no vitamin active.
    Position next = PathSearch(at, goal, memory_, 1, 1);
    int d = StepDirection(at, next);
    // Two pellets, each the nearest from one of two cells side by side (as
    // the crow flies, while the paths to them cross), would send the player
    // back and forth for ever. So the pellet it was heading for is not given
    // up for one that lies back the way it came, as long as it is still
    // remembered and can be reached.
    if (hasPelletGoal_ && d == Opposite(prevDir_) && pelletGoal_ != goal && pelletGoal_ != at &&
        memory_[pelletGoal_.x][pelletGoal_.y] == Gomme) {
        Position keptNext = PathSearch(at, pelletGoal_, memory_, 1, 1);
        // A first step equal to the own cell is taken as no path to the kept pellet.
        if (keptNext != at) {
            goal = pelletGoal_;
            d = StepDirection(at, keptNext);
        }
    }
    pelletGoal_ = goal;
    hasPelletGoal_ = true;
    if (vitamin == 1 || !GhostInRow(view, d)) dir_ = d;
}

void SteeringGobbix::AvoidGhosts(Position at, const View& view) {
    int ghostSide = Up;
    // The last row that shows a ghost is the one fled from.
    for (int d = 0; d < DirectionCount; ++d)
        if (GhostInRow(view, d)) ghostSide = d;
    Position vitamin = NearestVitaminCell(at);
    // NearestVitaminCell answers the own cell when memory holds no vitamin. With a vitamin known
    // the function returns whether or not its row was free, leaving the earlier heading in place.
    if (vitamin != at) {
        Position next = PathSearch(at, vitamin, memory_, 1, 1);
        int d = StepDirection(at, next);
        if (!GhostInRow(view, d) && !RowBlocked(view, d, true)) {
            dir_ = d;
            SetTarget(vitamin, VitaminTarget);
        }
        return;
    }
    auto open = [&](int d) { return !RowBlocked(view, d, true); };
    auto openAndFree = [&](int d) { return open(d) && !GhostInRow(view, d); };
    const int back = Opposite(ghostSide), left = TurnLeft(ghostSide), right = TurnRight(ghostSide);
    // The order of preference is straight away from the ghost, then a free left, then an open
    // right or left, and finally back regardless.
    if (openAndFree(back))
        dir_ = back;
    else if (openAndFree(left))
        dir_ = left;
    else if (open(right))
        dir_ = right;
    else if (open(left))
        dir_ = left;
    else
        dir_ = back;
}

void SteeringGobbix::HuntGhosts(Position at, const View& view) {
    for (int i = 0; i < DirectionCount; ++i) {
        // The first row with a ghost and an open first cell wins. An existing ghost or escape
        // target is kept as it is.
        if (!GhostInRow(view, i) || IsWallOrDoor(view[i][0])) continue;
        dir_ = i;
        if (kind_ == NoTarget || kind_ == VitaminTarget)
            SetTarget(Wrap(Ahead(at, i, IndexInRow(view, i, SeenFantome) + 1)), GhostTarget);
        return;
    }
}

void SteeringGobbix::DashForVitamin(Position at, const View& view) {
    int best = -1, bestIndex = 20;
    for (int j = 0; j < DirectionCount; ++j) {
        int index = 20;
        int k = IndexInRow(view, j, Vitamine);
        // Only vitamins at index 0 to 4 in an open row count. With none, best stays -1.
        if (k >= 0 && k <= 4 && !RowBlocked(view, j, true)) index = k;
        if (index < bestIndex) {
            bestIndex = index;
            best = j;
        }
    }
    if (best < 0 || bestIndex >= 10) return;
    dir_ = best;
    // The target lies max(k, 1) cells along. Index 0 gives the vitamin's own cell; index 3 gives
    // the cell one short of a vitamin 4 cells away.
    SetTarget(Ahead(at, best, std::max(bestIndex, 1)), EscapeTarget);
}

void SteeringGobbix::EscapeWhenCornered(Position at, const View& view) {
    // This runs only when the player is boxed in: every row is closed at its first cell or holds a
    // ghost, and no row shows a vitamin.
    for (int d = 0; d < DirectionCount; ++d) {
        if (VitaminInRow(view, d)) return;
        if (!IsWallOrDoor(view[d][0]) && !GhostInRow(view, d)) return;
    }
    int best = -1, bestSteps = 100;
    for (int i = 0; i < DirectionCount; ++i) {
        int ghostAt = IndexInRow(view, i, SeenFantome);
        // A ghost at index 0 is adjacent, and its row is not used.
        if (ghostAt <= 0) continue;
        int steps = 100;
        if (IsWallOrDoor(view[i][0])) {
            steps = 200;
        } else {
            for (int k = 0; k < ghostAt; ++k) {
                // Both k = 0 and k = 1 test the cell one step along. The first cell with a side
                // open in memory gives the step count.
                if (SideOpen(i, Ahead(at, i, std::max(k, 1))) != 0) {
                    steps = k;
                    break;
                }
            }
            // The opening must lie no farther than half the ghost's index. Example: a ghost at 6
            // with an opening at 2 keeps 2, since 6 / 2 = 3, while an opening at 4 is rejected.
            if (steps < 100 && ghostAt / 2 < steps) steps = 200;
        }
        if (steps < bestSteps) {
            bestSteps = steps;
            best = i;
        }
    }
    if (best < 0 || bestSteps >= 100) return;
    dir_ = best;
    Position corner = Ahead(at, best, std::max(bestSteps, 1));
    // The target is one cell into the open side beside the corner, with right preferred over left.
    int side = SideOpen(best, corner) == 1 ? TurnRight(best) : TurnLeft(best);
    SetTarget(Wrap(Ahead(corner, side, 1)), EscapeTarget);
}

void SteeringGobbix::TargetNearestGhost(Position at, const View& view) {
    int best = -1, bestIndex = 10;
    for (int j = 0; j < DirectionCount; ++j) {
        int index = 10;
        if (IsWallOrDoor(view[j][0])) {
            index = 20;
        } else {
            int k = IndexInRow(view, j, SeenFantome);
            // Closed rows and ghosts beyond index 7 are ignored. Since bestIndex starts at 10,
            // best stays -1 when no ghost is within reach.
            if (k >= 0 && k <= 7) index = k;
        }
        if (index < bestIndex) {
            bestIndex = index;
            best = j;
        }
    }
    if (best < 0) return;
    dir_ = best;
    SetTarget(Wrap(Ahead(at, best, std::max(bestIndex, 1))), GhostTarget);
}

void SteeringGobbix::FollowTarget(Position at, int vitamin, const View& view) {
    // Escape targets are not followed here; their heading was set when they were chosen.
    if ((kind_ != VitaminTarget && kind_ != GhostTarget) || countdown_ == 0 || at == target_) return;
    target_ = Wrap(target_);
    Position next = PathSearch(at, target_, memory_, 1, 1);
    int d = StepDirection(at, next);
    if (IsWallOrDoor(view[d][0])) return;
    if (vitamin != 1 && GhostInRow(view, d) && kind_ != EscapeTarget) return;
    // Once part of the countdown is used, a step back the way the player came is refused. The
    // heading is kept and the target becomes a vitamin target.
    if (countdown_ < 5 && d == Opposite(prevDir_)) {
        kind_ = VitaminTarget;
        return;
    }
    // After a followed step the kind becomes NoTarget, so the next call returns at its first test
    // until some step sets a kind again.
    kind_ = NoTarget;
    dir_ = d;
    --countdown_;
}

Position SteeringGobbix::Play(int x, int y, int vitamin, const View& view) {
    const Position at(x, y);
    // The headings are shifted before any step changes dir_, so prevDir_ is the heading the player
    // arrived with.
    prevPrevDir_ = prevDir_;
    prevDir_ = dir_;
    // Memory is updated first so that the pellet and vitamin searches see this tick's view.
    Record(at, view);
    ExpireTarget(at, vitamin, view);
    if (!MemoryHoldsPellet()) {
        // Only vitamins are left to eat (or nothing the player knows of).
        Position next = PathSearch(at, NearestVitaminCell(at), memory_, 1, 1);
        dir_ = StepDirection(at, next);
    } else {
        // These steps run in this order and each may overwrite dir_, so the last one that sets it
        // decides.
        SteerAlongCorridor(view);
        HeadForPellet(at, vitamin, view);
        if (vitamin == 0 && GhostVisible(view)) AvoidGhosts(at, view);
        if (vitamin == 1) HuntGhosts(at, view);
        if (vitamin == 0 && GhostVisible(view)) DashForVitamin(at, view);
        if (vitamin == 0) EscapeWhenCornered(at, view);
        if (vitamin == 1 && GhostVisible(view) && kind_ != GhostTarget) TargetNearestGhost(at, view);
        FollowTarget(at, vitamin, view);
    }
    // Not wrapped: the engine wraps the player's answer.
    return Ahead(at, dir_, 1);
}

}  // namespace v9

REGISTER_STRATEGY_VERSION(9, "Cap et chemin", v9::SteeringFantome, v9::SteeringGobbix);
