// Versions 5, 10 and 11 against every registered version, in both roles:
// whole seeded games that must end, and play the same way for the same seed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "seeded_games.h"

namespace strat_b_pairs {

using seeded_games::Outcome;

const std::vector<int> MyVersions = {5, 10, 11};

// Far beyond the longest game seen (a few thousand ticks); a game that
// reaches it is taken as one that never ends.
constexpr long long TickCap = 200000;

Outcome Play(int playerVersion, int ghostVersion, unsigned int seed, bool verbose) {
    return seeded_games::PlaySeededGame(playerVersion, ghostVersion, seed, verbose, TickCap);
}

// (player, ghost) pairs with one of my versions on at least one side.
std::vector<std::pair<int, int>> Pairings() { return seeded_games::PairingsWith(MyVersions); }

}  // namespace strat_b_pairs

using namespace strat_b_pairs;

TEST(MazechaseStrategyPairsV5V10V11, EveryPairingPlaysToTheEndTheSameWayForTheSameSeed) {
    for (int v : MyVersions) ASSERT_TRUE(VersionAvailable(v)) << v;
    for (const auto& pair : Pairings()) {
        for (unsigned int seed : {11u, 4242u}) {
            SCOPED_TRACE("player version " + std::to_string(pair.first) + ", ghost version " +
                         std::to_string(pair.second) + ", seed " + std::to_string(seed));
            Outcome first = Play(pair.first, pair.second, seed, true);
            ASSERT_FALSE(first.capped) << "no end after " << TickCap << " ticks";
            EXPECT_NE(first.transcript.find("GAME OVER !!!!!!!!!!!!!!!"), std::string::npos);
            Outcome again = Play(pair.first, pair.second, seed, true);
            EXPECT_EQ(first.transcript, again.transcript);
            EXPECT_EQ(first.score, again.score);
            EXPECT_EQ(first.levels, again.levels);
            EXPECT_EQ(first.ticks, again.ticks);
        }
    }
}

// The table of averages: each version as player against version 0 ghosts and
// as ghosts against the version 0 player, 100 games each. Run on demand:
//   mazechase_unit_tests --gtest_also_run_disabled_tests --gtest_filter='*V5V10V11*Table*'
TEST(MazechaseStrategyPairsV5V10V11, DISABLED_TableOfAveragesOverAHundredGames) {
    seeded_games::PrintAveragesAgainstVersionZero(MyVersions, TickCap);
}
