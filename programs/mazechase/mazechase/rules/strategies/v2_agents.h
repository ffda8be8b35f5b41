// Version 2: both agents steer with DirectionTo. The ghost roams between random
// goal cells, hunts the player on sight and flees it under a vitamin; the
// player heads for the first pellet it sees or remembers, flees ghosts and
// hunts them under a vitamin.
#pragma once
#include "v2_flood.h"

namespace v2 {

class Ghost : public Fantome {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    Position Goal() const { return goal_; }

private:
    // A goal cell in x 1..20, y 1..15 that is none of Mur, Porte, Maison;
    // the ghost's own cell when the plan has none.
    Position DrawGoal(Position here) const;

    Plan plan_{};
    Position goal_{10, 5};
};

class Player : public Gobbix {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    const Plan& Memory() const { return plan_; }
    int ReverseDirection() const { return reverse_; }

private:
    // Inside the grid and none of Mur, Porte, Maison in the own plan.
    bool Enterable(Position here, int direction) const;

    Plan plan_{};
    // The way the player came from while fleeing; it does not take it back
    // on its next decision.
    int reverse_ = NoDirection;
};

}  // namespace v2
