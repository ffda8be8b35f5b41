// Versions 1 to 4 against every registered version, in both roles: whole
// seeded games that must end, and play the same way for the same seed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "seeded_games.h"

namespace strat_a_pairs {

using seeded_games::Outcome;

const std::vector<int> MyVersions = {1, 2, 3, 4};

// Far beyond the longest game seen (a few thousand ticks); a game that gets
// there is taken as one that never ends.
constexpr long long TickCap = 100000;

Outcome Play(int playerVersion, int ghostVersion, unsigned int seed, bool verbose) {
    return seeded_games::PlaySeededGame(playerVersion, ghostVersion, seed, verbose, TickCap);
}

// (player, ghost) pairs with one of versions 1 to 4 on at least one side.
std::vector<std::pair<int, int>> Pairings() { return seeded_games::PairingsWith(MyVersions); }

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
    seeded_games::PrintAveragesAgainstVersionZero(MyVersions, TickCap);
}
