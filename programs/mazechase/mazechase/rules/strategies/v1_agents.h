// Version 1: a ghost that wanders between random target cells, hunts the
// player for a while after seeing it and flees it under a vitamin; a player
// that remembers the pellets it has seen, walks to the best one, steps aside
// from nearby ghosts and hunts them under a vitamin.
#pragma once
#include <vector>

#include "v1_searches.h"

namespace v1 {

// Moves a ghost keeps hunting (the player) after losing sight of it.
constexpr int HuntMoves = 8;
// Moves the player keeps from turning back after losing sight of a ghost.
constexpr int FleeMoves = 2;
// Ghosts this close along a ray make the player step aside.
constexpr int GhostReach = 3;

class Ghost : public Fantome {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    // For the tests: the pending target cells, the top last.
    const std::vector<Position>& Targets() const { return targets_; }
    int HuntCounter() const { return hunt_; }

private:
    Plan plan_{};
    std::vector<Position> targets_;
    Position previous_{0, 0};
    int hunt_ = 0;
};

class Player : public Gobbix {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    const Plan& Memory() const { return plan_; }

private:
    Plan plan_{};
    Position previous_{10, 10};
    int flee_ = 0;
    int hunt_ = 0;
};

// The remembered Gomme or Vitamine nearest to (x, y) (the first in x-major
// order on ties); (x, y) itself when none can be reached.
Position NearestPellet(int x, int y, const Plan& plan);
// The neighbour toward the ray with the smallest pellet score (a pellet at
// index i adds i + 1; a vitamin met without a vitamin in force scores 1); with
// no pellet in sight, the first step toward NearestPellet.
Position PelletStep(const View& view, int x, int y, const Plan& plan, int vitamin);
// The cell of the nearest ghost in sight.
Position NearestGhostTarget(const View& view, int x, int y);

}  // namespace v1
