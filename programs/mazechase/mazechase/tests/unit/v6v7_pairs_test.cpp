// Versions 6 and 7 against every registered version, on both sides: seeded,
// undisplayed games on the shipped plan, each bounded by a tick cap, with the
// same transcript for the same seed. Run under AddressSanitizer and UBSan in
// a sanitized build, this is the check that no pair reads out of bounds,
// overflows or loops for ever.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "plan_fixtures.h"
#include "engine.h"
#include "factories.h"
#include "v6v7_games.h"

namespace {

using v6v7test::CappedGame;
using v6v7test::PlayCappedGame;

constexpr int OurVersions[] = {6, 7};
// A whole game between sensible agents lasts a few thousand ticks; a game
// still running after this many is stuck.
constexpr long long TickCap = 30000;

struct Pair {
    int player, ghosts;
};

std::vector<Pair> PairsWithOurVersions() {
    std::vector<Pair> pairs;
    for (int ours : OurVersions) {
        if (!VersionAvailable(ours)) continue;
        for (int other = 0; other < VersionCount; ++other) {
            if (!VersionAvailable(other)) continue;
            pairs.push_back({ours, other});
            if (other != ours) pairs.push_back({other, ours});
        }
    }
    return pairs;
}

}  // namespace

TEST(StrategyPairs67, EveryPairEndsItsSeededGamesAndRepeatsThem) {
    v6v7test::PrivateDumpFolder dumps;
    std::vector<Pair> pairs = PairsWithOurVersions();
    ASSERT_FALSE(pairs.empty());
    for (const Pair& pair : pairs) {
        SCOPED_TRACE("player " + std::to_string(pair.player) + ", ghosts " + std::to_string(pair.ghosts));
        unsigned int seed = 1000u + 31u * pair.player + pair.ghosts;
        CappedGame first = PlayCappedGame(pair.player, pair.ghosts, seed, TickCap);
        CappedGame again = PlayCappedGame(pair.player, pair.ghosts, seed, TickCap);
        EXPECT_TRUE(first.finished) << "no end after " << TickCap << " ticks";
        EXPECT_EQ(first.transcript, again.transcript);
        EXPECT_EQ(first.score, again.score);
        EXPECT_EQ(first.ticks, again.ticks);
    }
}

// The table of averages: each of versions 6 and 7 as the player against the
// version 0 ghosts and as the ghosts against the version 0 player, over 100
// seeded games each. Slow (a minute or so), so run on demand:
//   mazechase_unit_tests --gtest_also_run_disabled_tests --gtest_filter='*Averages67*'
TEST(StrategyPairs67, DISABLED_Averages67) {
    v6v7test::PrivateDumpFolder dumps;
    constexpr int Games = 100;
    std::printf("%-8s %-8s %12s %8s %8s %10s\n", "player", "ghosts", "avg score", "levels", "capped", "games/s");
    for (int ours : OurVersions) {
        if (!VersionAvailable(ours)) continue;
        for (Pair pair : {Pair{ours, 0}, Pair{0, ours}}) {
            long long score = 0, levels = 0;
            int capped = 0;
            auto start = std::chrono::steady_clock::now();
            for (int g = 0; g < Games; ++g) {
                CappedGame game = PlayCappedGame(pair.player, pair.ghosts, 500u + g, TickCap);
                score += game.score;
                levels += game.levels;
                if (!game.finished) ++capped;
            }
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%-8d %-8d %12.1f %8.2f %8d %10.1f\n", pair.player, pair.ghosts, double(score) / Games,
                        double(levels) / Games, capped, Games / seconds);
        }
    }
}
