/*
 * Picks white's square by alpha-beta search over boards built with PlayOnCopy, scoring leaves with
 * Evaluate for white, so white maximises and black minimises. ChooseComputerSquare searches one
 * ply from the current board. The search context counts evaluations and remembers the first root
 * square with the highest value, which is the fallback when no value rises above the lower bound.
 */
#include "search.h"

#include "board_rules.h"
#include "evaluation.h"

namespace flipora5 {

int AlphaBeta(SearchContext& context, GameObject& game, const int* board, int colour, int alpha, int beta, int depth,
              int maxDepth, int& row, int& col) {
    if (depth == 0) {
        ++context.evaluations;
        // Each leaf is scored through game, so evaluating it can raise the weight tables for the
        // rest of the game.
        return Evaluate(game, board, WhiteDisc);
    }
    const bool isRoot = depth == maxDepth;
    const bool maximising = colour == WhiteDisc;
    // best starts at the window edge, so a side with no legal square returns alpha or beta
    // unchanged.
    int best = maximising ? alpha : beta;
    int child[Squares];
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            if (!IsLegal(board, r, c, colour)) continue;
            PlayOnCopy(board, child, r, c, colour);
            // Child calls report no square back; only the root sets row and col.
            int unusedRow = 0, unusedCol = 0;
            if (maximising) {
                const int v = AlphaBeta(context, game, child, Opponent(colour), best, beta, depth - 1, maxDepth,
                                        unusedRow, unusedCol);
                // Strict > keeps the first square in scan order on a tie. Unlike best, topValue
                // starts from the first square's own value, so a square is recorded even when
                // every value is at or below alpha.
                if (isRoot && (!context.anyRootSquare || v > context.topValue)) {
                    context.anyRootSquare = true;
                    context.topRow = r;
                    context.topCol = c;
                    context.topValue = v;
                }
                if (v > best) {
                    best = v;
                    // row and col change only when a value beats best, which starts at alpha. With
                    // alpha = -SearchBound, values at or below that bound leave them at -1.
                    if (isRoot) {
                        row = r;
                        col = c;
                    }
                }
                // A value at or above beta ends the scan, because the minimising parent would not
                // choose this line.
                if (best >= beta) return best;
            } else {
                const int v = AlphaBeta(context, game, child, Opponent(colour), alpha, best, depth - 1, maxDepth,
                                        unusedRow, unusedCol);
                if (v < best) best = v;
                if (best <= alpha) return best;
            }
        }
    }
    return best;
}

ComputerChoice ChooseComputerSquare(GameObject& game) {
    ComputerChoice choice;
    SearchContext context;
    int row = -1, col = -1;
    // depth and maxDepth are both 1: the root tries each white square and evaluates the board it
    // leaves.
    choice.value = AlphaBeta(context, game, game.Board(), WhiteDisc, -SearchBound, SearchBound, 1, 1, row, col);
    choice.evaluations = context.evaluations;
    // row >= 0 means some square scored above the lower bound.
    if (row >= 0) {
        choice.found = choice.fromSearch = true;
        choice.row = row;
        choice.col = col;
    } else if (context.anyRootSquare) {
        // Every square scored at or below the lower bound (a corner the person
        // holds easily weighs that much): play the first of the best.
        choice.found = true;
        choice.row = context.topRow;
        choice.col = context.topCol;
    }
    return choice;
}

}  // namespace flipora5
