// How the computer scores a leaf of its search.
#pragma once
#include "bitboard.h"
#include "board.h"

namespace flipora3 {

// From this turn on, the discs themselves count too.
const int FirstDiscCountingTurn = 60;

// For colour alone: the weights of its squares plus the number of squares
// where it may play, plus its disc count once n reaches 60.
int Evaluate(const Board& board, int n, int colour);
// The same on the search's bit sets (inline: the search calls it at every leaf).
inline int EvaluateBits(const BitPosition& position, int n, int colour) {
    const Bits own = position.Of(colour), opp = position.Of(Opponent(colour));
    const int score = WeightSum(own) + PopCount(LegalMoves(own, opp));
    if (n < FirstDiscCountingTurn) return score;
    return score + PopCount(own);
}

}  // namespace flipora3
