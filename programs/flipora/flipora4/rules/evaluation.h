// How the computer scores a leaf of its search: square weights, runs of
// discs along the edges from a held corner, mobility and the disc
// difference, weighted by the phase of the game. Always for state.me (white).
#pragma once
#include "game_state.h"

namespace flipora4 {

// The square weights (symmetric; x and y 1..8).
int Weight(int x, int y);

// The edge runs: a corner and the step along one of its edges.
struct EdgeRun {
    Point corner, step;
};
extern const EdgeRun kEdgeRuns[8];
// The bonus for the k-th disc of a run (k = 1..7): 500 minus the weight of
// the square k + 1 along the first row.
int RunBonus(int k);

// The runs' bonuses, added for white's runs and subtracted for black's.
int EdgeScore(const GameState& state);

struct PhaseWeights {
    int mobility, discs, position;
};
// The weights for a board holding t discs.
PhaseWeights PhaseWeightsFor(int t);

// The value of state for white: mobility is white's legal squares minus
// black's, whichever side is to move at the leaf.
int Evaluate(const GameState& state);

}  // namespace flipora4
