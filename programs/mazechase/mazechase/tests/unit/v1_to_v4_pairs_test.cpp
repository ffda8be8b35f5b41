// Versions 1 to 4 against every registered version, in both roles: whole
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

namespace strat_a_pairs {

constexpr int MyVersions[] = {1, 2, 3, 4};

// Far beyond the longest game seen (a few thousand ticks); a game that gets
// there is taken as one that never ends.
constexpr long long TickCap = 100000;

// No window; the agents' console lines and the engine's messages go into one
// transcript; Escape is "pressed" at the cap, which stops the game.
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

// (player, ghost) pairs with one of versions 1 to 4 on at least one side.
std::vector<std::pair<int, int>> Pairings() {
    std::vector<std::pair<int, int>> pairs;
    for (int player = 0; player < VersionCount; ++player)
        for (int ghost = 0; ghost < VersionCount; ++ghost) {
            if (!VersionAvailable(player) || !VersionAvailable(ghost)) continue;
            bool mine = false;
            for (int v : MyVersions) mine = mine || v == player || v == ghost;
            if (mine) pairs.emplace_back(player, ghost);
        }
    return pairs;
}

}  // namespace strat_a_pairs

using namespace strat_a_pairs;

TEST(MazechaseStrategyPairsV1ToV4, EveryPairingPlaysToTheEndTheSameWayForTheSameSeed) {
    for (int v : MyVersions) ASSERT_TRUE(VersionAvailable(v)) << v;
    for (const auto& pair : Pairings()) {
        const std::string which =
            "player version " + std::to_string(pair.first) + ", ghost version " + std::to_string(pair.second);
        // Two seeds, the first one played twice.
        Outcome first = Play(pair.first, pair.second, 41u, true);
        ASSERT_FALSE(first.capped) << which << ": no end after " << TickCap << " ticks";
        EXPECT_NE(first.transcript.find("GAME OVER !!!!!!!!!!!!!!!"), std::string::npos) << which;
        Outcome again = Play(pair.first, pair.second, 41u, true);
        EXPECT_EQ(first.transcript, again.transcript) << which;
        EXPECT_EQ(first.score, again.score) << which;
        EXPECT_EQ(first.ticks, again.ticks) << which;
        Outcome other = Play(pair.first, pair.second, 4242u, true);
        ASSERT_FALSE(other.capped) << which << ", second seed: no end after " << TickCap << " ticks";
    }
}

// Version 3's player reports on the console what it sees, and the transcript
// shows it between the engine's messages.
TEST(MazechaseStrategyPairsV1ToV4, VersionThreePlayerReportsTheGhostsItSees) {
    Outcome game = Play(3, 1, 7u, false);
    ASSERT_FALSE(game.capped);
    EXPECT_NE(game.transcript.find("le nombre de fantome est1\nle fantome est a   "), std::string::npos);
}

// The table of averages: each version as player against version 0 ghosts and
// as ghosts against the version 0 player, 100 games each. Run on demand:
//   mazechase_unit_tests --gtest_also_run_disabled_tests --gtest_filter='*V1ToV4*Table*'
TEST(MazechaseStrategyPairsV1ToV4, DISABLED_TableOfAveragesOverAHundredGames) {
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
