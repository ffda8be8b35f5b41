#include "v0_random.h"

#include <iostream>

#include "factories.h"

namespace v0 {
namespace {

// A cell with no enterable neighbour would make the draw loop spin for ever;
// after this many misses the agent scans the four directions in order and, if
// none is open either, stays put.
constexpr int MaxDraws = 1000;

template <typename CanEnter>
Position RandomStep(Position from, CanEnter canEnter) {
    for (int i = 0; i < MaxDraws; ++i) {
        Position next = Neighbour(from, RandomInt(0, 3));
        if (canEnter(next)) return next;
    }
    for (int d = 0; d < DirectionCount; ++d) {
        Position next = Neighbour(from, d);
        if (canEnter(next)) return next;
    }
    return from;
}

}  // namespace

void RandomFantome::Init(const Plan& plan) {
    std::cout << "Fantome: Hello world!" << std::endl;
    plan_ = plan;
}

void RandomFantome::End() { std::cout << "Fantome: So long!" << std::endl; }

Position RandomFantome::Play(int x, int y, int, const View&) {
    return RandomStep(Position(x, y), [this](Position p) { return FantomeCanEnter(plan_, p); });
}

void RandomGobbix::Init(const Plan& plan) {
    std::cout << "Gobbix: Hello world!" << std::endl;
    plan_ = plan;
}

void RandomGobbix::End() { std::cout << "Gobbix: So long!" << std::endl; }

Position RandomGobbix::Play(int x, int y, int, const View&) {
    return RandomStep(Position(x, y), [this](Position p) { return GobbixCanEnter(plan_, p); });
}

}  // namespace v0

REGISTER_STRATEGY_VERSION(0, "Aléatoire", v0::RandomFantome, v0::RandomGobbix);
