// How the computer scores a position at the leaves of its search.
#pragma once
#include "game_object.h"

namespace flipora2 {

// Sum of the weight table over the squares holding colour.
int PositionalScore(const GameObject& position, int colour);

// Rewrites the weights around the corners from colour's point of view: next to
// a corner colour holds, the squares become good; next to a corner it does not
// hold, they become bad, whoever holds them. Only copies are ever rewritten.
void UpdateCornerWeights(GameObject& position, int colour);

// Last move number still scored by position; later the disc difference counts.
const int LastPositionalMove = 54;

// The value of the position for colour, with n the move number the search
// reaches (its move number plus its depth). Rewrites position's table.
int Evaluate(GameObject& position, int n, int colour);

}  // namespace flipora2
