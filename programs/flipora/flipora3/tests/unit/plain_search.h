// The computer's search written plainly on arrays, straight from the game's
// description: every node scans the 64 squares, copies the board for each
// move and scores leaves with the array evaluation. The game's bit-set
// search must agree with it on every value, square, node count and position.
#pragma once
#include "board.h"
#include "evaluation.h"
#include "moves.h"
#include "search.h"

namespace flipora3 {

struct PlainResult {
    int value = 0;
    long long nodes = 0;
    Board result{};  // all empty when the root recorded nothing
};

inline int PlainAlphaBeta(const Board& board, int n, int d, int colour, Board& result, int alpha, int beta, int top,
                          long long& nodes) {
    ++nodes;
    if (d == 0) return Evaluate(board, n, BlackDisc);
    int best = colour == BlackDisc ? alpha : beta;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (!IsLegal(board, x, y, colour)) continue;
            Board child = board;
            PlayMove(child, x, y, colour);
            if (colour == BlackDisc) {
                const int v = PlainAlphaBeta(child, n + 1, d - 1, WhiteDisc, result, best, beta, top, nodes);
                if (v > best) {
                    best = v;
                    if (d == top) result = child;
                }
                if (best >= beta) return best;
            } else {
                const int v = PlainAlphaBeta(child, n + 1, d - 1, BlackDisc, result, alpha, best, top, nodes);
                if (v < best) {
                    best = v;
                    if (d == top) result = child;
                }
                if (best <= alpha) return best;
            }
        }
    }
    return best;
}

inline PlainResult PlainSearch(const Board& board, int n, int depth) {
    PlainResult r;
    r.value = PlainAlphaBeta(board, n, depth, BlackDisc, r.result, -SearchBound, SearchBound, depth, r.nodes);
    return r;
}

}  // namespace flipora3
