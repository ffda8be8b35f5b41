/*
 * Drives the version 3 ghost and player. Each player move first copies the view into the memory
 * plan, then hunts under a vitamin or picks a goal cell: an escape cell when a ghost is visible,
 * otherwise a neighbour in the best pellet direction. WalkToward then takes one step down a flood
 * from that goal. The ghost keeps no memory; it reacts to the player on sight and otherwise turns
 * at random without going back.
 */
#include "v3_agents.h"

#include <iostream>
#include <vector>

#include "factories.h"

namespace v3 {
namespace {

// Tries of the walk toward a goal before the player gives up for this move.
constexpr int WalkTries = 1000;

bool StopsGhostReading(int code) {
    return code == Mur || code == Porte || code == Maison || code == SeenFantome;
}

bool StopsMemoryUpdate(int code) {
    return code == Mur || code == Porte || code == Maison || code == SeenGobbix || code == SeenFantome;
}

}  // namespace

// Example: Gommes 1 and 3 cells up score that direction 1 + 1/3, about 1.33; a Vitamine adds
// nothing.
std::array<double, DirectionCount> PelletScores(const Plan& memory, int x, int y) {
    std::array<double, DirectionCount> score{};
    for (int d = 0; d < DirectionCount; ++d) {
        // k stops below the row or column length, so a ray reads each cell of its line at most
        // once and never reaches the player's own cell.
        const int lap = DirectionSteps[d].x != 0 ? PlanWidth : PlanHeight;
        Position cell(x, y);
        for (int k = 1; k < lap; ++k) {
            cell = Neighbour(cell, d);
            const int code = memory[cell.x][cell.y];
            if (code == Mur || code == Porte || code == Maison) break;
            if (code == Gomme) score[d] += 1.0 / k;
        }
    }
    return score;
}

void Ghost::Init(const Plan& plan) {
    plan_ = plan;
    last_ = Up;
}

Position Ghost::Play(int x, int y, int vitamin, const View& view) {
    const Position here(x, y);
    // Under a vitamin, a ghost on a Maison cell stays put.
    if (vitamin == 1 && plan_[x][y] == Maison) return here;
    for (int d = 0; d < DirectionCount; ++d)
        for (int i = 0; i < ViewLength; ++i) {
            const int code = view[d][i];
            // Straight at the player, or straight away from it even into a wall.
            if (code == SeenGobbix) return Neighbour(here, vitamin == 0 ? d : Opposite(d));
            if (StopsGhostReading(code)) break;
        }
    const int d = RandomTurn(plan_, x, y, last_, OpenForGhost);
    return d == NoDirection ? here : Neighbour(here, d);
}

void Player::Init(const Plan& plan) {
    memory_ = plan;
    last_ = Up;
}

// Each cell is overwritten with the view's code, agents included, so SeenFantome and SeenGobbix
// stay in memory until a later view covers that cell.
void Player::RememberView(int x, int y, const View& view) {
    for (int d = 0; d < DirectionCount; ++d) {
        Position cell(x, y);
        for (int i = 0; i < ViewLength; ++i) {
            cell = Neighbour(cell, d);
            memory_[cell.x][cell.y] = view[d][i];
            if (StopsMemoryUpdate(view[d][i])) break;
        }
    }
}

Position Player::Hunt(int x, int y, const View& view) {
    const auto distance = GhostDistances(view);
    int best = Up;
    for (int d = Down; d < DirectionCount; ++d) {
        const Position next = Neighbour(Position(x, y), d);
        // Directions are tested from Down onward against Up, and a strict less-than keeps the
        // earlier one on ties: distances 1000, 3, 1000, 2 pick the fourth direction.
        if (distance[d] < distance[best] && memory_[next.x][next.y] != Vitamine) best = d;
    }
    // Every distance equal to NoGhost means no ghost is visible, so the move is a random turn.
    if (distance[best] < NoGhost) {
        last_ = best;
    } else {
        best = RandomTurn(memory_, x, y, last_, OpenForPlayer);
        if (best == NoDirection) return Position(x, y);
    }
    // Unwrapped: the engine brings it back onto the grid.
    return Position(x + DirectionSteps[best].x, y + DirectionSteps[best].y);
}

Position Player::PelletGoal(int x, int y) {
    const auto score = PelletScores(memory_, x, y);
    int best = Up;
    for (int d = Down; d < DirectionCount; ++d)
        if (score[d] > score[best]) best = d;
    const Position unwrapped(x + DirectionSteps[best].x, y + DirectionSteps[best].y);
    // The best neighbour is taken only when it lies inside the grid, is open in memory and has a
    // positive score; Play then walks to it, which is a single step.
    if (InsidePlan(unwrapped) && OpenForPlayer(memory_[unwrapped.x][unwrapped.y]) && score[best] > 0) {
        last_ = best;
    } else {
        best = RandomTurn(memory_, x, y, last_, OpenForPlayer);
        if (best == NoDirection) return Position(x, y);
    }
    return Neighbour(Position(x, y), best);
}

Position Player::EscapeGoal(int x, int y, const View& view) {
    const auto distance = GhostDistances(view);
    std::vector<Position> ghosts;
    int farthest = 0;
    for (int d = 0; d < DirectionCount; ++d) {
        if (distance[d] == NoGhost) continue;
        // Index distance - 1 is the cell the ghost stands on: a ghost at distance 2 is two cells
        // along the ray.
        ghosts.push_back(CellAlongRay(x, y, d, distance[d] - 1));
        if (distance[d] > farthest) farthest = distance[d];
    }
    std::cout << "le nombre de fantome est" << ghosts.size() << std::endl;
    std::cout << "le fantome est a  " << " " << farthest << "cases" << std::endl;

    ByteMap fromHere;
    // The player's flood is strict while each ghost's is not, since a ghost may pass doors and
    // Maison.
    FloodBytes(x, y, memory_, true, fromHere);
    std::vector<ByteMap> fromGhost(ghosts.size());
    for (size_t g = 0; g < ghosts.size(); ++g) FloodBytes(ghosts[g].x, ghosts[g].y, memory_, false, fromGhost[g]);

    // A cell as far from here as the farthest ghost seen, that at least one
    // of them needs longer to reach.
    for (int cx = 0; cx < PlanWidth; ++cx)
        for (int cy = 0; cy < PlanHeight; ++cy) {
            // The first cell in x-then-y order wins; if none qualifies the player returns its own
            // cell, which makes WalkToward stand still.
            if (fromHere[cx][cy] != farthest || memory_[cx][cy] == SeenFantome) continue;
            for (const ByteMap& map : fromGhost)
                if (map[cx][cy] > farthest) return Position(cx, cy);
        }
    return Position(x, y);
}

Position Player::WalkToward(int x, int y, Position goal) {
    const Position here(x, y);
    if (here == goal) return here;
    ByteMap map;
    FloodBytes(goal.x, goal.y, memory_, true, map);
    // The last direction is tried first, so the player keeps going straight while that still
    // brings it closer to the goal; after that, each try draws a random direction.
    int c = last_;
    for (int tries = 0; tries < WalkTries; ++tries) {
        const Position next = Neighbour(here, c);
        // A step is taken only when it lowers the goal distance by exactly one, which keeps the
        // player on a shortest path.
        if (OpenForPlayer(memory_[next.x][next.y]) && map[next.x][next.y] + 1 == map[x][y]) {
            last_ = c;
            return next;
        }
        c = RandomInt(0, 3);
    }
    std::cout << "help" << std::endl;
    return here;
}

Position Player::Play(int x, int y, int vitamin, const View& view) {
    // Memory is updated before anything else, so the hunt, the pellet scores and every flood see
    // this move's view.
    RememberView(x, y, view);
    if (vitamin == 1) return Hunt(x, y, view);
    bool ghostSeen = false;
    for (int distance : GhostDistances(view)) ghostSeen = ghostSeen || distance != NoGhost;
    const Position goal = ghostSeen ? EscapeGoal(x, y, view) : PelletGoal(x, y);
    return WalkToward(x, y, goal);
}

}  // namespace v3

REGISTER_STRATEGY_VERSION(3, "Mémoire et fuite", v3::Ghost, v3::Player);
