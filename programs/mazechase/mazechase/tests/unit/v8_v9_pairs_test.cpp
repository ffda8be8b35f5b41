// Versions 8 and 9 against every registered version, in both roles: whole
// seeded games that must end, and play the same way for the same seed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "seeded_games.h"

namespace strat_d_pairs {

using seeded_games::Outcome;

const std::vector<int> MyVersions = {8, 9};

// Far beyond the longest game seen; a game that reaches it is taken as one
// that never ends.
constexpr long long TickCap = 100000;

Outcome Play(int playerVersion, int ghostVersion, unsigned int seed, bool verbose) {
    return seeded_games::PlaySeededGame(playerVersion, ghostVersion, seed, verbose, TickCap);
}

// (player, ghost) pairs with `version` on at least one side, leaving out
// those with a version listed in `alreadyPlayed`.
std::vector<std::pair<int, int>> Pairings(int version, std::vector<int> alreadyPlayed = {}) {
    return seeded_games::PairingsWith({version}, alreadyPlayed);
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
    seeded_games::PrintAveragesAgainstVersionZero(MyVersions, TickCap);
}
