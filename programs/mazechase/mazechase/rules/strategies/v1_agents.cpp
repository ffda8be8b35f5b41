/*
 * Version 1's ghost and player, built on the distance maps and step pickers of the shared
 * searches. Each Play turns the view into a goal cell, then takes PathStep toward it over the
 * agent's own plan copy. The ghost pops reached cells off a stack of random targets and uses a
 * chase, flee or no-return goal only while its hunt counter runs. The player writes each view into
 * its plan and picks the pellet step, a step away from close ghosts, the nearest ghost's cell, or
 * a no-return step while its flee or hunt counter runs.
 */
#include "v1_agents.h"

#include "factories.h"

namespace v1 {
namespace {

constexpr int InitialTargets = 10;
// A ghost under a vitamin avoids the player at any distance.
constexpr int AnyReach = ViewLength + 1;
// Pellet scores at or above this never win.
constexpr int NoScore = 500;
// Ghosts at this index or farther along a ray are not hunted.
constexpr int HuntReach = 50;

Position CellAlongRay(int x, int y, int direction, int index) {
    return Wrap(Position(x + DirectionSteps[direction].x * (index + 1), y + DirectionSteps[direction].y * (index + 1)));
}

}  // namespace

// The flood starts at (x, y), and since cross neighbours are symmetric its values are also each
// pellet's distance back; only cells under FarDistance count, and strict < keeps the first in
// x-major order.
Position NearestPellet(int x, int y, const Plan& plan) {
    const DistanceGrid distance = DistanceMap(x, y, plan);
    Position best(x, y);
    int bestDistance = FarDistance;
    for (int cx = 0; cx < PlanWidth; ++cx)
        for (int cy = 0; cy < PlanHeight; ++cy)
            if ((plan[cx][cy] == Gomme || plan[cx][cy] == Vitamine) && distance[cx][cy] >= 0 &&
                distance[cx][cy] < bestDistance) {
                best = Position(cx, cy);
                bestDistance = distance[cx][cy];
            }
    return best;
}

Position PelletStep(const View& view, int x, int y, const Plan& plan, int vitamin) {
    if (SeesInView(view, Gomme)) {
        int bestScore = NoScore;
        int bestDirection = -1;
        for (int d = 0; d < DirectionCount; ++d) {
            int score = 0;
            for (int i = 0; i < ViewLength; ++i) {
                const int code = view[d][i];
                // Pellets at entries 0 and 2 give 1 + 3 = 4, so one pellet at entry 1 (2) beats
                // that ray; a vitamin with none in force sets 1, the lowest score, and ends the
                // ray.
                if (code == Gomme) score += i + 1;
                if (code == Vitamine && vitamin == 0) {
                    score = 1;
                    break;
                }
                if (code == Mur || code == Porte || code == SeenGobbix || code == SeenFantome) break;
            }
            if (score > 0 && score < bestScore) {
                bestScore = score;
                bestDirection = d;
            }
        }
        // No ray scored, so it takes a path step toward the nearest remembered pellet.
        if (bestDirection >= 0) return Neighbour(Position(x, y), bestDirection);
    }
    const Position pellet = NearestPellet(x, y, plan);
    return PathStep(x, y, pellet.x, pellet.y, plan);
}

Position NearestGhostTarget(const View& view, int x, int y) {
    const RayIndices seen = FindInView(view, SeenFantome);
    // Ghosts from entry 50 on are ignored; on equal entries the first direction wins.
    int bestIndex = HuntReach;
    int bestDirection = -1;
    for (int d = 0; d < DirectionCount; ++d)
        if (seen[d] >= 0 && seen[d] < bestIndex) {
            bestIndex = seen[d];
            bestDirection = d;
        }
    return bestDirection < 0 ? Position(x, y) : CellAlongRay(x, y, bestDirection, bestIndex);
}

void Ghost::Init(const Plan& plan) {
    plan_ = plan;
    targets_.clear();
    // Ten random open cells form the target stack; the last pushed is pursued first.
    for (int i = 0; i < InitialTargets; ++i) targets_.push_back(RandomOpenCell(plan_));
    previous_ = Position(0, 0);
    hunt_ = 0;
}

Position Ghost::Play(int x, int y, int vitamin, const View& view) {
    const Position here(x, y);
    const bool seen = SeesInView(view, SeenGobbix);
    // A sighting restarts the hunt at HuntMoves; with the decrement at the end of each move, 7
    // moves without a sighting still count as hunting.
    if (seen) hunt_ = HuntMoves;
    if (InGhostHouse(x, y) && vitamin == 1) return here;   // stays at home while it is edible

    Position goal = here;
    if (vitamin == 0 && seen) {
        // With the player in several rays, the last direction's cell is kept.
        const RayIndices player = FindInView(view, SeenGobbix);
        for (int d = 0; d < DirectionCount; ++d)
            if (player[d] >= 0) goal = CellAlongRay(x, y, d, player[d]);
    } else if (vitamin == 1 && seen) {
        // AnyReach blocks every ray showing the player, and with here as target ChooseMove draws a
        // random allowed direction.
        goal = AvoidStep(x, y, view, plan_, SeenGobbix, AnyReach, here);
    } else if (hunt_ > 0) {
        goal = NoReturnStep(x, y, plan_, previous_, here);
    }

    while (!targets_.empty() && targets_.back() == here) targets_.pop_back();
    // Targets the ghost stands on were popped above; outside a hunt the stack top overrides any
    // goal picked earlier, and an empty stack gets one new cell.
    if (hunt_ == 0) {
        if (targets_.empty()) targets_.push_back(RandomOpenCell(plan_));
        goal = targets_.back();
    }
    previous_ = here;
    if (hunt_ > 0) --hunt_;
    return PathStep(x, y, goal.x, goal.y, plan_);
}

void Player::Init(const Plan& plan) {
    plan_ = plan;
    previous_ = Position(10, 10);
    flee_ = 0;
    hunt_ = 0;
}

Position Player::Play(int x, int y, int vitamin, const View& view) {
    // The current cell is marked Rien first, so an eaten pellet drops out of NearestPellet.
    plan_[x][y] = Rien;
    RecordView(view, plan_, x, y);
    const bool seen = SeesInView(view, SeenFantome);
    if (seen) {
        // flee_ of 2, less the decrement below, leaves exactly one move without a sighting on
        // NoReturnStep before pellet seeking resumes.
        flee_ = FleeMoves;
        hunt_ = HuntMoves;
    }
    const Position pelletStep = PelletStep(view, x, y, plan_, vitamin);

    Position goal;
    if (vitamin == 0) {
        if (seen)
            goal = AvoidStep(x, y, view, plan_, SeenFantome, GhostReach, pelletStep);
        else if (flee_ <= 0)
            goal = pelletStep;
        else
            goal = NoReturnStep(x, y, plan_, previous_, pelletStep);
    } else {
        // Under a vitamin a seen ghost's cell is the goal, and for 7 moves after losing sight the
        // player avoids turning back.
        if (seen)
            goal = NearestGhostTarget(view, x, y);
        else if (hunt_ <= 0)
            goal = pelletStep;
        else
            goal = NoReturnStep(x, y, plan_, previous_, pelletStep);
    }
    previous_ = Position(x, y);
    if (flee_ > 0) --flee_;
    if (hunt_ > 0) --hunt_;
    // A goal equal to (x, y) keeps the agent in place.
    return PathStep(x, y, goal.x, goal.y, plan_);
}

}  // namespace v1

REGISTER_STRATEGY_VERSION(1, "Carte des gommes", v1::Ghost, v1::Player);
