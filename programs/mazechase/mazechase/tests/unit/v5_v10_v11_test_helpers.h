// What the tests of versions 5, 10 and 11 share: views built on a small plan
// and a generator whose every draw is a chosen value.
#pragma once
#include <initializer_list>

#include "rules/random_int.h"
#include "rules/view.h"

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

// Every draw of the game's generator gives value (0..32767) while this lives;
// draws counts them. The usual generator comes back afterwards.
class ForcedRandom {
public:
    explicit ForcedRandom(int value) {
        Value() = value;
        UseRandomGenerator(&Next, &Seed);
        SeedGameRandom(0);
        Draws() = 0;
    }
    ~ForcedRandom() {
        UseRandomGenerator(nullptr, nullptr);
        SeedGameRandom(1);
    }
    void Set(int value) { Value() = value; }
    int draws() const { return Draws(); }

private:
    static int& Value() {
        static int value = 0;
        return value;
    }
    static int& Draws() {
        static int draws = 0;
        return draws;
    }
    static int Next() {
        ++Draws();
        return Value();
    }
    static void Seed(unsigned int) {}
};

// The value that makes RandomInt(a, b) give k (a <= k <= b).
inline int ValueFor(int k, int a, int b) {
    long long span = static_cast<long long>(b) - a + 1;
    return static_cast<int>(((k - a) * (GameRandomMax + 1LL) + span - 1) / span);
}

}  // namespace strat_b_test
