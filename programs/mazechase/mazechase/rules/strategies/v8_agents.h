// Version 8: agents that reason on maps of the grid kept from their views
// (where the opponent may be, where the pellets are) and work in modes.
#pragma once
#include "strategy.h"
#include "v8_maps.h"

namespace v8 {

class MapFantome : public Fantome {
public:
    // 0 before the first move, 2 leaving the house under a vitamin, 3 flight,
    // 4 hunt or guard pellets, 5 hunt or go to the corner, 6 hunt or guard
    // with few pellets left.
    enum Mode { NotStarted = 0, Leaving = 2, Flight = 3, Guard = 4, Corner = 5, GuardFew = 6 };

    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    int CurrentMode() const { return mode_; }
    int Role() const { return role_; }
    int VitaminCounter() const { return vitaminCounter_; }
    const BeliefMap& PlayerMap() const { return playerMap_; }
    const BeliefMap& GhostsMap() const { return ghostsMap_; }
    const IntGrid& ValueMap() const { return values_; }

private:
    void Start(int x, int vitamin);
    Position LeaveHouse(Position at) const;
    Position Flee(Position at);
    Position HuntOrPatrol(Position at);
    Position StepAwayFromGhosts(Position at) const;

    int mode_ = NotStarted;
    int role_ = 0;
    int vitaminCounter_ = 0;
    Plan plan_{};
    IntGrid values_{};
    BeliefMap playerMap_;
    BeliefMap ghostsMap_;
    Position last_;
    View lastView_{};
};

class MapGobbix : public Gobbix {
public:
    enum Mode { NotStarted = 0, Eat = 3, Hunt = 5, Flee = 6 };

    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    int CurrentMode() const { return mode_; }
    int VitaminCounter() const { return vitaminCounter_; }
    const BeliefMap& GhostsMap() const { return ghostsMap_; }
    const IntGrid& ValueMap() const { return values_; }

private:
    struct Target {
        Position cell = NoCell;
        const Plan* over = nullptr;   // the plan to step over; null for none
    };
    Target EatTarget(Position at, const Plan& base, Plan& withoutVitamins) const;
    Position FleeAnswer(Position at);

    int mode_ = NotStarted;
    int vitaminCounter_ = 0;
    Plan plan_{};
    IntGrid values_{};
    BeliefMap ghostsMap_;
    Position last_;
    View lastView_{};
};

}  // namespace v8
