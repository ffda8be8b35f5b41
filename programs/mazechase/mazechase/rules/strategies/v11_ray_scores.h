// Version 11: a ghost that wanders at random, leaves its house by the door it
// sees, avoids reversing and steps straight at a player in sight; a player
// that scores every cell of its four view rows (pellets, vitamins, corridor,
// ghosts, a penalty for turning back, random jitter) and moves towards the
// best score, and that walks to the nearest pellet it remembers when it has
// seen neither pellet nor ghost for a while.
#pragma once
#include "strategy.h"

namespace v11 {

// No heading: no direction reverses it.
constexpr int NoDirection = 5;

// Rows of the view read for scoring and recording.
constexpr int ScoredEntries = 15;

// The pellet map's code for a cell the player never walks on.
constexpr int NotWalkable = 3;

// Per cell: 0 nothing known there (or passed), 1 a pellet seen, 2 a vitamin
// seen, NotWalkable for walls, the door, the house and the start cell.
struct PelletMap {
    int cells[PlanWidth][PlanHeight];
    int* operator[](int x) { return cells[x]; }
    const int* operator[](int x) const { return cells[x]; }
};

struct DistanceMap {
    int cells[PlanWidth][PlanHeight];
    int* operator[](int x) { return cells[x]; }
    const int* operator[](int x) const { return cells[x]; }
};

// e is not the opposite of d; true for any e when d is not a direction.
bool NotReverse(int d, int e);

// The cell holding key nearest (by straight distance) to at, the first in scan
// order among equals; without one, a cell drawn at random (up to 50 draws,
// kept at the first that is not NotWalkable or lies 3 or more away).
Position EuclidNearest(const PelletMap& map, int key, Position at);

// Steps from target over the torus, through cells that are not NotWalkable;
// 1000 where no step reaches.
void FloodFrom(Position target, const PelletMap& map, DistanceMap& dist);

// The first direction whose wrapped neighbour is no farther than at; NoDirection when none.
int StepTowards(Position at, const DistanceMap& dist);

class WandererFantome : public Fantome {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

private:
    Position LeaveHouse(Position at, int vitamin, const View& view);
    Position RandomStep(Position at, const View& view);

    Plan plan_{};
    bool out_ = false;
    int dir_ = NoDirection;
    int moves_ = 0;
    int lastSighting_ = 0;
    bool recentlySeen_ = false;
};

class RayScoreGobbix : public Gobbix {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

private:
    void Record(Position at, const View& view);

    PelletMap map_{};
    int dir_ = NoDirection;
    int lastGhostDir_ = 0;
    int moves_ = 0;
    int lastGhostMove_ = 0;
    int vitaminStart_ = 0;
    bool vitaminFlag_ = false;
    bool targetMode_ = false;
    Position target_ = Position(-1, -1);
    DistanceMap dist_{};
};

}  // namespace v11
