/*
 * Chooses the computer's square with a fixed-depth alpha-beta search. ChooseComputerSquare sets
 * the depth, runs AlphaBeta over copies of the position, and falls back to the first legal square
 * when the root stores nothing. AlphaBeta alternates between the computer's colour and its
 * opponent by depth parity and scores leaves from the computer's side.
 */
#include "search.h"

#include "evaluation.h"
#include "moves.h"

namespace flipora2 {

int AlphaBeta(SearchContext& context, GameObject position, int colour, int moveNumber, int depth, int maxDepth,
              int& col, int& row, int alpha, int beta) {
    ++context.nodes;
    if (context.indicator) context.indicator->ShowTurn(colour);
    // A leaf is scored at the move number its line reaches, moveNumber + maxDepth, so the
    // weights-or-count switch of Evaluate follows the line.
    if (depth == 0) return Evaluate(position, moveNumber + maxDepth, colour);

    const bool maximising = (maxDepth - depth) % 2 == 0;
    const int mover = maximising ? colour : Opponent(colour);
    const bool isRoot = depth == maxDepth;
    // Best starts at the incoming bound, so a node where the mover has no square returns that
    // bound unchanged. At the root that value is -SearchBound.
    int best = maximising ? alpha : beta;
    for (int c = 1; c <= BoardSize; ++c) {
        for (int r = 1; r <= BoardSize; ++r) {
            GameObject child = position;
            if (!PlayOnCopy(position, child, r, c, mover)) continue;
            child.SetCell(r, c, mover);
            if (maximising) {
                const int v = AlphaBeta(context, child, colour, moveNumber, depth - 1, maxDepth, col, row, best, beta);
                if (v > best) {
                    best = v;
                    if (isRoot) {
                        col = c;
                        row = r;
                    }
                }
                // The minimising parent already holds a line worth at most beta, so this node's
                // remaining squares cannot change its choice.
                if (best >= beta) return best;
            } else {
                const int v = AlphaBeta(context, child, colour, moveNumber, depth - 1, maxDepth, col, row, alpha, best);
                if (v < best) best = v;
                // Symmetric cut: the maximising parent already has alpha, so nothing lower here
                // matters.
                if (best <= alpha) return best;
            }
        }
    }
    return best;
}

int SearchDepth(int moveNumber, int level) {
    // Move 58 at level 5 keeps depth 5 (63 < 64). Move 60 gives 65 - 60 = 5, and move 62 gives 3.
    if (moveNumber + level < 64) return level;
    return 65 - moveNumber;
}

bool ChooseComputerSquare(const GameObject& game, int colour, int moveNumber, int level, TurnIndicator* indicator,
                          ComputerChoice& choice) {
    choice = ComputerChoice();
    int firstRow, firstCol;
    if (!FirstLegalSquare(game, colour, firstRow, firstCol)) return false;

    SearchContext context;
    context.indicator = indicator;
    const int depth = SearchDepth(moveNumber, level);
    int col = 1, row = 1;
    choice.value = AlphaBeta(context, game, colour, moveNumber, depth, depth, col, row, -SearchBound, SearchBound);
    choice.nodes = context.nodes;
    // The root stores a square only when some line stays above the lower
    // bound; when every line runs into a side without a move, (1, 1) is a
    // leftover that may well be occupied, so play the first legal square.
    choice.fromSearch = choice.value > -SearchBound && IsLegalMove(game, row, col, colour);
    if (choice.fromSearch) {
        choice.row = row;
        choice.col = col;
    } else {
        choice.row = firstRow;
        choice.col = firstCol;
    }
    return true;
}

}  // namespace flipora2
