// What the tests of versions 5, 10 and 11 share: views built on a small plan
// and a generator whose every draw is a chosen value.
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "random_int.h"
#include "view.h"

namespace strat_b_test {

// Out of sight of every ray on a plan built with PlanFromRows (a wall cell of
// the last row, where rows not given are walls).
constexpr Position Nowhere(0, 15);

// The player's view from its cell; the ghosts not listed stand Nowhere.
inline View PlayerView(const Plan& plan, Position player, std::initializer_list<Position> ghosts = {}) {
    Position all[4] = {Nowhere, Nowhere, Nowhere, Nowhere};
    int k = 0;
    for (Position g : ghosts)
        if (k < 4) all[k++] = g;
    View view;
    return BuildView(view, player, plan, player, all, false);
}

// The view of a ghost at its cell, with the player and the other ghosts.
inline View GhostView(const Plan& plan, Position ghost, Position player = Nowhere,
                      std::initializer_list<Position> fellows = {}) {
    Position all[4] = {ghost, Nowhere, Nowhere, Nowhere};
    int k = 1;
    for (Position g : fellows)
        if (k < 4) all[k++] = g;
    View view;
    return BuildView(view, ghost, plan, player, all, true);
}

// The game's generator gives the listed values (0..32767) in turn, then the
// last one again and again, while this lives; draws counts them. The usual
// generator comes back afterwards.
class ForcedRandom {
public:
    explicit ForcedRandom(int value) : ForcedRandom(std::vector<int>{value}) {}
    explicit ForcedRandom(std::vector<int> values) {
        UseRandomGenerator(&Next, &Seed);
        SeedGameRandom(0);
        Set(std::move(values));
        Draws() = 0;
    }
    ~ForcedRandom() {
        UseRandomGenerator(nullptr, nullptr);
        SeedGameRandom(1);
    }
    void Set(int value) { Set(std::vector<int>{value}); }
    void Set(std::vector<int> values) {
        values_ = std::move(values);
        Values() = values_;
        Used() = 0;
    }
    int draws() const { return Draws(); }

private:
    static std::vector<int>& Values() {
        static std::vector<int> values;
        return values;
    }
    static size_t& Used() {
        static size_t used = 0;
        return used;
    }
    static int& Draws() {
        static int draws = 0;
        return draws;
    }
    static int Next() {
        ++Draws();
        const std::vector<int>& values = Values();
        if (values.empty()) return 0;
        size_t at = Used() < values.size() ? Used()++ : values.size() - 1;
        return values[at];
    }
    static void Seed(unsigned int) {}

    std::vector<int> values_;
};

// The value that makes RandomInt(a, b) give k (a <= k <= b).
inline int ValueFor(int k, int a, int b) {
    long long span = static_cast<long long>(b) - a + 1;
    return static_cast<int>(((k - a) * (GameRandomMax + 1LL) + span - 1) / span);
}

}  // namespace strat_b_test
