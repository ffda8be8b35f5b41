// Versions 8 and 9 against every registered version, in both roles: whole
// seeded games that must end, and play the same way for the same seed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plan_fixtures.h"
#include "rules/engine.h"
#include "rules/factories.h"

namespace strat_d_pairs {

constexpr int MyVersions[] = {8, 9};

// Far beyond the longest game seen; a game that reaches it is taken as one
// that never ends.
constexpr long long TickCap = 100000;

// No window; the console (where agents print) and the engine's messages go
// into one transcript; Escape is "pressed" once the cap is reached, which
// stops the game.
struct CappedHost : GameHost {
    std::ostringstream out;
    std::streambuf* console = nullptr;
    long long ticks = 0;
    CappedHost() { console = std::cout.rdbuf(out.rdbuf()); }
    ~CappedHost() override { std::cout.rdbuf(console); }
    bool EscapePressed() override { return ++ticks > TickCap; }
    void DrawField(const FieldState&) override {}
    std::ostream& Output() override { return out; }
};

struct Outcome {
    std::string transcript;
    int score = 0, levels = 0;
    long long ticks = 0;
    bool capped = false;
};

Outcome Play(int playerVersion, int ghostVersion, unsigned int seed, bool verbose) {
    Outcome outcome;
    CappedHost host;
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

// (player, ghost) pairs with `version` on at least one side, leaving out
// those with a version listed in `alreadyPlayed`.
std::vector<std::pair<int, int>> Pairings(int version, std::vector<int> alreadyPlayed = {}) {
    std::vector<std::pair<int, int>> pairs;
    auto played = [&](int v) {
        for (int other : alreadyPlayed)
            if (other == v) return true;
        return false;
    };
    for (int player = 0; player < VersionCount; ++player)
        for (int ghost = 0; ghost < VersionCount; ++ghost) {
            if (!VersionAvailable(player) || !VersionAvailable(ghost)) continue;
            if (player != version && ghost != version) continue;
            if (played(player) || played(ghost)) continue;
            pairs.emplace_back(player, ghost);
        }
    return pairs;
}

// One seed played twice (the same transcript, score and length), another once:
// every game ends, without a finding under the sanitizers.
void PlayEveryPairing(const std::vector<std::pair<int, int>>& pairs) {
    for (const auto& pair : pairs) {
        SCOPED_TRACE("player version " + std::to_string(pair.first) + ", ghost version " +
                     std::to_string(pair.second));
        Outcome first = Play(pair.first, pair.second, 8u, true);
        ASSERT_FALSE(first.capped) << "no end after " << TickCap << " ticks (seed 8)";
        EXPECT_NE(first.transcript.find("GAME OVER !!!!!!!!!!!!!!!"), std::string::npos);
        Outcome again = Play(pair.first, pair.second, 8u, true);
        EXPECT_EQ(first.transcript, again.transcript);
        EXPECT_EQ(first.score, again.score);
        EXPECT_EQ(first.levels, again.levels);
        EXPECT_EQ(first.ticks, again.ticks);
        Outcome other = Play(pair.first, pair.second, 9009u, false);
        ASSERT_FALSE(other.capped) << "no end after " << TickCap << " ticks (seed 9009)";
    }
}

}  // namespace strat_d_pairs

using namespace strat_d_pairs;

TEST(MazechaseStrategyPairsV8V9, Version8AgainstEveryVersionPlaysToTheEndTheSameWayForTheSameSeed) {
    ASSERT_TRUE(VersionAvailable(8));
    PlayEveryPairing(Pairings(8));
}

TEST(MazechaseStrategyPairsV8V9, Version9AgainstEveryVersionPlaysToTheEndTheSameWayForTheSameSeed) {
    ASSERT_TRUE(VersionAvailable(9));
    PlayEveryPairing(Pairings(9, {8}));
}

// The table of averages: each version as player against version 0 ghosts and
// as ghosts against the version 0 player, 100 games each. Run on demand:
//   mazechase_unit_tests --gtest_also_run_disabled_tests --gtest_filter='*V8V9*Table*'
TEST(MazechaseStrategyPairsV8V9, DISABLED_TableOfAveragesOverAHundredGames) {
    constexpr int Games = 100;
    std::ostringstream table;
    table << "version | role | score | levels | ticks/game | games/s\n";
    for (int v : MyVersions)
        for (bool asPlayer : {true, false}) {
            long long scores = 0, levels = 0, ticks = 0;
            auto start = std::chrono::steady_clock::now();
            for (int game = 0; game < Games; ++game) {
                Outcome outcome = asPlayer ? Play(v, 0, 1000u + game, false) : Play(0, v, 1000u + game, false);
                ASSERT_FALSE(outcome.capped);
                scores += outcome.score;
                levels += outcome.levels;
                ticks += outcome.ticks;
            }
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            char line[160];
            std::snprintf(line, sizeof line, "%d | %s | %.1f | %.2f | %.0f | %.1f\n", v,
                          asPlayer ? "player vs v0 ghosts" : "ghosts vs v0 player", double(scores) / Games,
                          double(levels) / Games, double(ticks) / Games, Games / seconds);
            table << line;
        }
    std::cerr << table.str();
}
