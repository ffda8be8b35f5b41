#include "search.h"

#include "moves.h"

namespace flipora4 {

int AlphaBeta(SearchContext& context, const BitState& s, int maxDepth, MoveRecord& record, int alpha, int beta) {
    ++context.nodes;
    if (context.level + 1 == maxDepth) return EvaluateBits(s);
    ++context.level;
    const char side = record.colour;
    const char other = Opponent(side);
    Bits moves = LegalMoves(s.Of(side), s.Of(other));
    if (!moves) {
        int value;
        if (LegalMoves(s.Of(other), s.Of(side))) {
            value = side == WhiteDisc ? alpha : beta;
        } else {
            value = EvaluateBits(s);
        }
        // The counter comes back down on this way out too, so that it is -1
        // again when the search ends.
        --context.level;
        return value;
    }
    int best = side == WhiteDisc ? alpha : beta;
    while (moves) {
        const int square = LowestSquare(moves);
        moves &= moves - 1;
        const int x = square / 8 + 1, y = square % 8 + 1;
        record.x = x;
        record.y = y;
        const BitState child = PlayBits(s, square, side);
        record.colour = other;
        if (side == WhiteDisc) {
            const int v = AlphaBeta(context, child, maxDepth, record, best, beta);
            record.colour = side;
            if (v > best) {
                best = v;
                if (context.level == 0) {
                    record.bestX = x;
                    record.bestY = y;
                }
                if (v >= beta) break;
            }
        } else {
            const int v = AlphaBeta(context, child, maxDepth, record, alpha, best);
            record.colour = side;
            if (v < best) {
                best = v;
                if (alpha >= v) break;
            }
        }
    }
    --context.level;
    return best;
}

ComputerChoice ChooseComputerSquare(SearchContext& context, const GameState& state, MoveRecord& record) {
    ComputerChoice choice;
    const MoveList list = GenerateMovesFor(state, WhiteDisc);
    if (list.count == 0) return choice;
    choice.found = true;
    // No square is left over from an earlier search.
    record.bestX = record.bestY = 0;
    record.colour = WhiteDisc;
    const long long before = context.nodes;
    choice.value = AlphaBeta(context, ToBits(state), state.maxDepth, record, -SearchBound, SearchBound);
    choice.nodes = context.nodes - before;
    choice.fromSearch = record.bestX != 0;
    if (!choice.fromSearch) {
        // Every line met a white node without a square, which handed the
        // root's lower bound back: play the first legal square.
        record.bestX = list.squares[0].x;
        record.bestY = list.squares[0].y;
    }
    choice.x = record.bestX;
    choice.y = record.bestY;
    return choice;
}

}  // namespace flipora4
