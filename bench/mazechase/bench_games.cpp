// Whole undisplayed games, as a statistics series plays them.
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

#include "engine.h"
#include "factories.h"

namespace {

// Nothing is drawn and the console goes nowhere, as in a long series whose
// output is not read; the ticks are counted.
struct SilentHost : GameHost {
    std::ostringstream sink;
    long long ticks = 0;
    bool EscapePressed() override {
        ++ticks;
        if (sink.tellp() > (1 << 20)) sink.str("");
        return false;
    }
    void DrawField(const FieldState&) override {}
    std::ostream& Output() override { return sink; }
};

void RandomAgainstRandom(benchmark::State& state) {
    SilentHost host;
    std::streambuf* console = std::cout.rdbuf(host.sink.rdbuf());   // the agents' greetings
    SeedGameRandom(1);
    long long games = 0, scores = 0;
    for (auto _ : state) {
        long long score;
        int levels;
        PlayGame(score, levels, MAZECHASE_PLAN_FILE, true, false, false, 0, 0, 0, host);
        ++games;
        scores += score;
    }
    std::cout.rdbuf(console);
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["ticks/game"] = static_cast<double>(host.ticks) / games;
    state.counters["score/game"] = static_cast<double>(scores) / games;
}
BENCHMARK(RandomAgainstRandom)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
