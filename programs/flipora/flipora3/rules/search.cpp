/*
 * Chooses black's move by an alpha-beta search on bit-set positions. ChooseComputerMove converts
 * the board, runs AlphaBeta from the root with the full bound window, and reads the root's square
 * from a SearchContext that every node shares and also counts in. AlphaBeta alternates colours
 * without passes, black maximising and white minimising, and records a square only when d equals
 * top. The chosen square is then played on a copy of the array board, giving the whole position
 * after the move.
 */
#include "search.h"

#include "evaluation.h"
#include "moves.h"

namespace flipora3 {

int AlphaBeta(SearchContext& context, const BitPosition& position, int n, int d, int colour, int alpha, int beta,
              int top) {
    ++context.nodes;
    if (d == 0) return EvaluateBits(position, n, BlackDisc);
    const Bits own = position.Of(colour), opp = position.Of(Opponent(colour));
    Bits moves = LegalMoves(own, opp);
    if (colour == BlackDisc) {
        int best = alpha;
        while (moves) {
            const int square = LowestSquare(moves);
            // Clears the lowest set bit, so the next pass takes the next square.
            moves &= moves - 1;
            const int v = AlphaBeta(context, PlayBits(position, square, colour), n + 1, d - 1, WhiteDisc, best, beta,
                                    top);
            if (v > best) {
                best = v;
                if (d == top) context.chosenSquare = square;
            }
            // A value this high is already one that white, one level up, will not allow.
            if (best >= beta) return best;
        }
        return best;
    }
    int best = beta;
    while (moves) {
        const int square = LowestSquare(moves);
        moves &= moves - 1;
        const int v = AlphaBeta(context, PlayBits(position, square, colour), n + 1, d - 1, BlackDisc, alpha, best, top);
        if (v < best) {
            best = v;
            if (d == top) context.chosenSquare = square;
        }
        if (best <= alpha) return best;
    }
    return best;
}

ComputerChoice ChooseComputerMove(const Board& board, int n, int depth) {
    ComputerChoice choice;
    SearchContext context;
    choice.value = AlphaBeta(context, ToBits(board), n, depth, BlackDisc, -SearchBound, SearchBound, depth);
    choice.nodes = context.nodes;
    if (context.chosenSquare >= 0) {
        choice.fromSearch = true;
        // The square index is 8x + y, so 19 gives x = 2, y = 3.
        choice.x = context.chosenSquare / 8;
        choice.y = context.chosenSquare % 8;
    } else {
        // Every line met a black node without a square, which handed the
        // root's own bound back: nothing was recorded, and an empty board is
        // no position to adopt. Play the first legal square instead.
        FirstLegalSquare(board, BlackDisc, choice.x, choice.y);
    }
    choice.result = board;
    PlayMove(choice.result, choice.x, choice.y, BlackDisc);
    return choice;
}

}  // namespace flipora3
