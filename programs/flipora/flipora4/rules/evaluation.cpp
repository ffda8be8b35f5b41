/*
 * Scores a position for state.me as square weights plus edge-run bonuses, together with mobility
 * and disc difference, each scaled by weights picked from the total disc count. Weight and
 * RunBonus read the same table, and the bitboard evaluation builds its column sums from Weight, so
 * both evaluations share these numbers.
 */
#include "evaluation.h"

#include "moves.h"

namespace flipora4 {

namespace {
// Corners are worth most, the squares that hand a corner over least.
const int kWeights[8][8] = {
    {500, -150, 30, 10, 10, 30, -150, 500}, {-150, -250, 0, 0, 0, 0, -250, -150}, {30, 0, 1, 2, 2, 1, 0, 30},
    {10, 0, 2, 16, 16, 2, 0, 10},           {10, 0, 2, 16, 16, 2, 0, 10},         {30, 0, 1, 2, 2, 1, 0, 30},
    {-150, -250, 0, 0, 0, 0, -250, -150},   {500, -150, 30, 10, 10, 30, -150, 500},
};
}  // namespace

// Each corner appears twice, once per edge leaving it, so a corner held with both neighbours earns
// two runs.
const EdgeRun kEdgeRuns[8] = {
    {Point(1, 1), Point(1, 0)},  {Point(1, 1), Point(0, 1)},  {Point(1, 8), Point(0, -1)}, {Point(1, 8), Point(1, 0)},
    {Point(8, 8), Point(-1, 0)}, {Point(8, 8), Point(0, -1)}, {Point(8, 1), Point(0, 1)},  {Point(8, 1), Point(-1, 0)},
};

int Weight(int x, int y) { return kWeights[y - 1][x - 1]; }

// k = 1 gives 500 - (-150) = 650, k = 2 gives 470, and k = 7 gives 500 - 500 = 0, so a full edge
// scores no more than seven discs.
int RunBonus(int k) { return 500 - kWeights[0][k]; }

int EdgeScore(const GameState& state) {
    int score = 0;
    for (const EdgeRun& run : kEdgeRuns) {
        const char held = state.At(run.corner.x, run.corner.y);
        if (held == Empty) continue;
        const Point& c = run.corner;
        const Point& s = run.step;
        // A run needs the corner and its first neighbour; a lone corner earns nothing here.
        if (state.At(c.x + s.x, c.y + s.y) != held) continue;
        const int sign = held == state.me ? 1 : -1;
        // Bonus k is added before square k + 1 is checked, so corner plus two squares gives 650
        // and then 470, 1120 in all, and a break ends the run at the first square not held.
        for (int k = 1; k <= 7; ++k) {
            score += sign * RunBonus(k);
            if (OffBoard(c, s, k + 1) || state.At(c.x + (k + 1) * s.x, c.y + (k + 1) * s.y) != held) break;
        }
    }
    return score;
}

PhaseWeights PhaseWeightsFor(int t) {
    if (t <= 12) return {4, 1, 1};
    if (t <= 50) return {3, 2, 4};
    return {2, 4, 4};
}

int Evaluate(const GameState& state) {
    int position = 0;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            // Empty squares match neither colour and add nothing.
            if (state.At(x, y) == state.me) position += Weight(x, y);
            if (state.At(x, y) == state.opp) position -= Weight(x, y);
        }
    position += EdgeScore(state);
    // counts[2] is every disc on the board.
    const PhaseWeights w = PhaseWeightsFor(state.counts[2]);
    // Both colours' moves are counted whatever side is to move.
    const int mobility =
        GenerateMovesFor(state, state.me).count - GenerateMovesFor(state, state.opp).count;
    const int discs = state.counts[static_cast<int>(state.me)] - state.counts[static_cast<int>(state.opp)];
    return w.mobility * mobility + w.discs * discs + w.position * position;
}

}  // namespace flipora4
