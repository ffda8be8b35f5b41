// Version 3: a ghost that runs straight at the player it sees (straight away
// under a vitamin) and otherwise roams without turning back; a player that
// keeps a memory map of all it has seen, follows the direction richest in
// remembered pellets, hunts the nearest ghost under a vitamin and, seeing
// ghosts without one, walks to an escape cell. The player tells on the console
// how many ghosts it sees.
#pragma once
#include "v3_searches.h"

namespace v3 {

class Ghost : public Fantome {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    int LastDirection() const { return last_; }

private:
    Plan plan_{};
    int last_ = Up;
};

class Player : public Gobbix {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    const Plan& Memory() const { return memory_; }
    int LastDirection() const { return last_; }

private:
    void RememberView(int x, int y, const View& view);
    Position Hunt(int x, int y, const View& view);
    Position PelletGoal(int x, int y);
    Position EscapeGoal(int x, int y, const View& view);
    Position WalkToward(int x, int y, Position goal);

    Plan memory_{};
    int last_ = Up;
};

// Each direction's pellet score over the memory plan: 1/k for a Gomme k
// cells away in a straight line, up to the first Mur, Porte or Maison (or
// once round the torus).
std::array<double, DirectionCount> PelletScores(const Plan& memory, int x, int y);

}  // namespace v3
