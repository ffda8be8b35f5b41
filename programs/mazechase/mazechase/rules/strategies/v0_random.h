// Version 0: agents that step to a random neighbour they may enter, judged by
// their own copy of the level's starting plan.
#pragma once
#include "strategy.h"

namespace v0 {

class RandomFantome : public Fantome {
public:
    void Init(const Plan& plan) override;
    void End() override;
    Position Play(int x, int y, int vitamin, const View& view) override;

private:
    Plan plan_{};
};

class RandomGobbix : public Gobbix {
public:
    void Init(const Plan& plan) override;
    void End() override;
    Position Play(int x, int y, int vitamin, const View& view) override;

private:
    Plan plan_{};
};

}  // namespace v0
