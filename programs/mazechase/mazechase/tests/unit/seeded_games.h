// Whole undisplayed games between two strategy versions, for the tests that
// play every pairing: a transcript of everything the game and its agents print,
// and a tick cap that stops (as Escape would) a game that never ends.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plan_fixtures.h"
#include "engine.h"
#include "factories.h"

namespace seeded_games {

// No window; the console (where agents print) and the engine's messages go
// into one transcript; Escape is "pressed" once the cap is passed.
struct CappedHost : GameHost {
    explicit CappedHost(long long tickCap) : cap(tickCap) { console = std::cout.rdbuf(out.rdbuf()); }
    ~CappedHost() override { std::cout.rdbuf(console); }
    bool EscapePressed() override { return ++ticks > cap; }
    void DrawField(const FieldState&) override {}
    std::ostream& Output() override { return out; }
    std::ostringstream out;
    std::streambuf* console = nullptr;
    long long cap;
    long long ticks = 0;
};

struct Outcome {
    std::string transcript;
    long long score = 0;
    int levels = 0;
    long long ticks = 0;
    bool capped = false;  // the cap stopped it: taken as a game that never ends
};

inline Outcome PlaySeededGame(int playerVersion, int ghostVersion, unsigned int seed, bool verbose,
                              long long tickCap) {
    Outcome outcome;
    CappedHost host(tickCap);
    SeedGameRandom(seed);
    try {
        PlayGame(outcome.score, outcome.levels, ShippedPlanFile(), true, false, verbose, 0, playerVersion,
                 ghostVersion, host);
    } catch (int) {
        outcome.capped = true;
    }
    outcome.ticks = host.ticks;
    outcome.transcript = host.out.str();
    return outcome;
}

// The registered (player, ghost) pairs with one of `versions` on at least one
// side, leaving out those with a version of `skipped` (pairs tested elsewhere).
inline std::vector<std::pair<int, int>> PairingsWith(const std::vector<int>& versions,
                                                     const std::vector<int>& skipped = {}) {
    auto listed = [](const std::vector<int>& list, int v) {
        for (int x : list)
            if (x == v) return true;
        return false;
    };
    std::vector<std::pair<int, int>> pairs;
    for (int player = 0; player < VersionCount; ++player)
        for (int ghost = 0; ghost < VersionCount; ++ghost) {
            if (!VersionAvailable(player) || !VersionAvailable(ghost)) continue;
            if (!listed(versions, player) && !listed(versions, ghost)) continue;
            if (listed(skipped, player) || listed(skipped, ghost)) continue;
            pairs.emplace_back(player, ghost);
        }
    return pairs;
}

// The table of averages: each version as player against version 0 ghosts and
// as ghosts against the version 0 player, over `games` seeded games, printed on
// standard error.
inline void PrintAveragesAgainstVersionZero(const std::vector<int>& versions, long long tickCap, int games = 100) {
    std::ostringstream table;
    table << "version | role | score | levels | ticks/game | games/s\n";
    for (int v : versions)
        for (bool asPlayer : {true, false}) {
            long long scores = 0, levels = 0, ticks = 0;
            auto start = std::chrono::steady_clock::now();
            for (int game = 0; game < games; ++game) {
                unsigned int seed = 1000u + unsigned(game);
                Outcome outcome = asPlayer ? PlaySeededGame(v, 0, seed, false, tickCap)
                                           : PlaySeededGame(0, v, seed, false, tickCap);
                ASSERT_FALSE(outcome.capped);
                scores += outcome.score;
                levels += outcome.levels;
                ticks += outcome.ticks;
            }
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            char line[160];
            std::snprintf(line, sizeof line, "%d | %s | %.1f | %.2f | %.0f | %.1f\n", v,
                          asPlayer ? "player vs v0 ghosts" : "ghosts vs v0 player", double(scores) / games,
                          double(levels) / games, double(ticks) / games, games / seconds);
            table << line;
        }
    std::cerr << table.str();
}

}  // namespace seeded_games
