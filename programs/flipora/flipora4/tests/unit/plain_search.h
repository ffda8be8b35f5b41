// The computer's search written plainly on the game's state, straight from
// the game's description: copies of the state, the move lists in their
// order, the array evaluation. The game's bit-set search must agree with it
// on every value, square and node count.
#pragma once
#include "evaluation.h"
#include "game_state.h"
#include "moves.h"
#include "search.h"

namespace flipora4 {

// How a leaf counts mobility: white's squares minus black's, as the game
// does, or, for comparison, the side to move at the leaf minus the other.
enum class LeafMobility { WhiteMinusBlack, SideToMoveMinusOther };

struct PlainSearchState {
    int level = -1;
    long long nodes = 0;
    LeafMobility mobility = LeafMobility::WhiteMinusBlack;
};

// Evaluate, with the mobility term turned round when the leaf's side to move
// is black and the other way of counting is asked for.
inline int PlainLeaf(const PlainSearchState& search, const GameState& state, char sideToMove) {
    const int value = Evaluate(state);
    if (search.mobility == LeafMobility::WhiteMinusBlack || sideToMove == state.me) return value;
    const int mobility = GenerateMovesFor(state, state.me).count - GenerateMovesFor(state, state.opp).count;
    return value - 2 * PhaseWeightsFor(state.counts[2]).mobility * mobility;
}

inline int PlainAlphaBeta(PlainSearchState& search, GameState state, MoveRecord& record, int alpha, int beta) {
    ++search.nodes;
    if (search.level + 1 == state.maxDepth) return PlainLeaf(search, state, record.colour);
    ++search.level;
    const MoveList list = GenerateMoves(state, record);
    const char side = record.colour;
    if (list.count == 0) {
        const int value = GenerateMovesFor(state, Opponent(side)).count > 0 ? (side == state.me ? alpha : beta)
                                                                             : PlainLeaf(search, state, side);
        --search.level;
        return value;
    }
    int best = side == state.me ? alpha : beta;
    for (int i = 0; i < list.count; ++i) {
        record.x = list.squares[i].x;
        record.y = list.squares[i].y;
        GameState child = state;
        PlayMove(child, record);
        record.colour = Opponent(side);
        if (side == state.me) {
            const int v = PlainAlphaBeta(search, child, record, best, beta);
            record.colour = side;
            if (v > best) {
                best = v;
                if (search.level == 0) {
                    record.bestX = list.squares[i].x;
                    record.bestY = list.squares[i].y;
                }
                if (v >= beta) break;
            }
        } else {
            const int v = PlainAlphaBeta(search, child, record, alpha, best);
            record.colour = side;
            if (v < best) {
                best = v;
                if (alpha >= v) break;
            }
        }
    }
    --search.level;
    return best;
}

struct PlainResult {
    int value = 0;
    long long nodes = 0;
    int bestX = 0, bestY = 0;  // 0, 0 when the root recorded nothing
    int levelAfter = 0;
};

inline PlainResult PlainSearch(const GameState& state, LeafMobility mobility = LeafMobility::WhiteMinusBlack) {
    MoveRecord record;
    record.colour = WhiteDisc;
    PlainSearchState search;
    search.mobility = mobility;
    PlainResult r;
    r.value = PlainAlphaBeta(search, state, record, -SearchBound, SearchBound);
    r.nodes = search.nodes;
    r.bestX = record.bestX;
    r.bestY = record.bestY;
    r.levelAfter = search.level;
    return r;
}

}  // namespace flipora4
