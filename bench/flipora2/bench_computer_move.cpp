// One computer move at level 5 on fixed midgame positions: the search as the
// game runs it, drawing the turn indicator in the window at every node, and
// the same search with the indicator stubbed, in the same run. The difference
// is what the drawing costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <Vantor.h>

#include "board_view.h"
#include "midgame_positions.h"
#include "screen_layout.h"
#include "search.h"

namespace {

using namespace flipora2;

class StubIndicator : public TurnIndicator {
public:
    void ShowTurn(int colour) override { benchmark::DoNotOptimize(colour); }
};

const int Level = 5;

void ComputerMove(benchmark::State& state, TurnIndicator& indicator) {
    const FixedPosition& p = kFixedPositions[state.range(0)];
    const GameObject game = BoardFromText(p.rows);
    ComputerChoice choice;
    for (auto _ : state) {
        ChooseComputerSquare(game, p.colour, p.moveNumber, Level, &indicator, choice);
        benchmark::DoNotOptimize(choice);
    }
    state.SetLabel(p.name);
    state.counters["nodes"] = static_cast<double>(choice.nodes);
    state.counters["us_per_node"] = benchmark::Counter(static_cast<double>(choice.nodes) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ComputerMove_LibraryIndicator(benchmark::State& state) {
    BoardView view;
    ComputerMove(state, view);
}

void BM_ComputerMove_StubIndicator(benchmark::State& state) {
    StubIndicator stub;
    ComputerMove(state, stub);
}

const int PositionCount = static_cast<int>(sizeof(kFixedPositions) / sizeof(kFixedPositions[0]));

// The game draws its board from the picture in its run directory, where it
// runs; the benchmark, started from any folder, draws it from there too, and
// goes back so that the files it is asked to write (--benchmark_out) land
// where it was started.
void DrawBoardFromRunDirectory() {
    int started = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool moved = chdir(FLIPORA2_RUN_DIR) == 0;
    DrawBoard();
    if (moved && started >= 0 && fchdir(started) != 0) std::perror("bench_flipora2_computer_move: back to its folder");
    if (started >= 0) close(started);
}

BENCHMARK(BM_ComputerMove_LibraryIndicator)->DenseRange(0, PositionCount - 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComputerMove_StubIndicator)->DenseRange(0, PositionCount - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    OpenWindow(WindowWidth, WindowHeight);
    DrawBoardFromRunDirectory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TerminateVantor(false);
    return 0;
}
