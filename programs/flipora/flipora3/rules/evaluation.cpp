/*
 * Scores a board for one colour: the weights of its squares plus Mobility, plus CountDiscs once n
 * reaches FirstDiscCountingTurn.
 */
#include "evaluation.h"

#include "moves.h"

namespace flipora3 {

int Evaluate(const Board& board, int n, int colour) {
    int position = 0;
    for (int i = 0; i < 64; ++i)
        if (board[i] == colour) position += kWeights[i];
    const int mobility = Mobility(board, colour);
    if (n < FirstDiscCountingTurn) return position + mobility;
    return position + mobility + CountDiscs(board, colour);
}

}  // namespace flipora3
