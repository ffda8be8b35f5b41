// How the computer scores a position: square weights that grow around the
// corners a colour holds, mobility early on and the disc count late.
#pragma once
#include "game_object.h"

namespace flipora5 {

// Sum over the squares of board holding colour of colour's weight table
// (white's for 1, black's for 2); 0 for any other colour.
int PositionalScore(const GameObject& game, const int* board, int colour);

// Raises the game's two weight tables around every corner that board shows
// held. The raises stay for the rest of the game, whether the board was
// played or only considered by the search.
void UpdateCornerWeights(GameObject& game, const int* board);

struct PhaseWeights {
    int position, mobility, discs;
};
// The weights for a board holding n discs.
PhaseWeights PhaseWeightsFor(int n);

// The value of board for colour a. Applies the corner rule first.
int Evaluate(GameObject& game, const int* board, int a);

}  // namespace flipora5
