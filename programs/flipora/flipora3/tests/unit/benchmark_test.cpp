// The search's speed, run by hand (it takes minutes):
//   flipora3_unit_tests --gtest_also_run_disabled_tests --gtest_filter='Flipora3Benchmark.*'
// It first checks the pinned node counts of two boards (one against the
// array search), then times the computer's moves over a fixed sample of
// seeded games and on the worst board found, and prints the median, the 95th
// percentile, the worst time and the nodes searched per second.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "board_text.h"
#include "golden_positions.h"
#include "moves.h"
#include "plain_search.h"
#include "search.h"

namespace flipora3 {
namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

TEST(Flipora3Benchmark, DISABLED_PinnedCountsAndTimes) {
    const Board wide = BoardFromText(kEarlyWide.rows);
    auto start = std::chrono::steady_clock::now();
    const PlainResult plain = PlainSearch(wide, kEarlyWide.n, SearchDepth);
    const double plainSeconds = Seconds(start);
    const ComputerChoice bits = ChooseComputerMove(wide, kEarlyWide.n);
    EXPECT_EQ(plain.nodes, 5828442);
    EXPECT_EQ(bits.nodes, plain.nodes);
    EXPECT_EQ(bits.value, 110);
    EXPECT_EQ(plain.value, 110);
    EXPECT_EQ(BoardToText(bits.result), BoardToText(plain.result));
    std::printf("array search: %lld nodes in %.2f s, %.2f million a second\n", plain.nodes, plainSeconds,
                plain.nodes / plainSeconds / 1e6);

    std::vector<double> times;
    long long nodes = 0;
    double searchSeconds = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        Board board = StartingBoard();
        int n = 0, side = WhiteDisc;
        while (HasMove(board, WhiteDisc) || HasMove(board, BlackDisc)) {
            ++n;
            if (!HasMove(board, side)) side = Opponent(side);
            if (side == BlackDisc) {
                start = std::chrono::steady_clock::now();
                const ComputerChoice choice = ChooseComputerMove(board, n);
                const double s = Seconds(start);
                times.push_back(s);
                searchSeconds += s;
                nodes += choice.nodes;
                board = choice.result;
            } else {
                std::vector<int> legal;
                for (int i = 0; i < 64; ++i)
                    if (IsLegal(board, i / 8, i % 8, WhiteDisc)) legal.push_back(i);
                const int m = legal[random() % legal.size()];
                PlayMove(board, m / 8, m % 8, WhiteDisc);
            }
            side = Opponent(side);
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("%zu computer moves: median %.3f s, 95th percentile %.3f s, worst %.3f s, %.1f million nodes a second\n",
                times.size(), times[times.size() / 2], times[times.size() * 95 / 100], times.back(),
                nodes / searchSeconds / 1e6);

    const Board worst = BoardFromText(kWorst.rows);
    start = std::chrono::steady_clock::now();
    const ComputerChoice w = ChooseComputerMove(worst, kWorst.n);
    const double s = Seconds(start);
    EXPECT_EQ(w.nodes, 545760507);
    EXPECT_EQ(w.value, 490);
    std::printf("worst board: %lld nodes in %.2f s, %.1f million a second\n", w.nodes, s, w.nodes / s / 1e6);
}

}  // namespace
}  // namespace flipora3
