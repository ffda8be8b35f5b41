/*
 * Scores a board for colour a as a weighted sum of three differences against the opponent:
 * positional weight from the game object's tables, number of legal squares, and disc count. The
 * weights depend on how many discs are on the board. Before scoring, Evaluate rewrites the tables
 * around every corner each colour holds on the given board, so the tables carry state from one
 * call to the next.
 */
#include "evaluation.h"

#include <initializer_list>

#include "board_rules.h"

namespace flipora5 {

namespace {

struct Square {
    int row, col;
};

// A corner, the three squares touching it, and two runs along its edges that
// become good once the colour also holds the square at the start of the run.
struct CornerRule {
    Square corner;
    Square touching[3];
    struct EdgeRun {
        Square alsoHeld;
        Square squares[4];
    } runs[2];
};

// Each rule's runs start beside the corner along each edge. For corner (0,0), holding (1,0) as
// well makes (2,0) to (5,0) worth 100. Edge squares 2 to 5 belong to two rules, one from each end.
const CornerRule kCornerRules[4] = {
    {{0, 0}, {{0, 1}, {1, 0}, {1, 1}},
     {{{1, 0}, {{2, 0}, {3, 0}, {4, 0}, {5, 0}}}, {{0, 1}, {{0, 2}, {0, 3}, {0, 4}, {0, 5}}}}},
    {{7, 0}, {{7, 1}, {6, 0}, {6, 1}},
     {{{6, 0}, {{5, 0}, {4, 0}, {3, 0}, {2, 0}}}, {{7, 1}, {{7, 2}, {7, 3}, {7, 4}, {7, 5}}}}},
    {{0, 7}, {{0, 6}, {1, 7}, {1, 6}},
     {{{1, 7}, {{2, 7}, {3, 7}, {4, 7}, {5, 7}}}, {{0, 6}, {{0, 5}, {0, 4}, {0, 3}, {0, 2}}}}},
    {{7, 7}, {{7, 6}, {6, 7}, {6, 6}},
     {{{6, 7}, {{5, 7}, {4, 7}, {3, 7}, {2, 7}}}, {{7, 6}, {{7, 5}, {7, 4}, {7, 3}, {7, 2}}}}},
};

// This replaces the starting -50 on the squares touching a corner once that corner is held.
const int TouchingHeldCornerWeight = 250;
const int EdgeBehindHeldCornerWeight = 100;

int At(const int* board, const Square& s) { return board[Index(s.row, s.col)]; }

}  // namespace

int PositionalScore(const GameObject& game, const int* board, int colour) {
    // Table(colour) points at cells + 64 * colour, and only 1 and 2 land on a weight table, so
    // this guard keeps other values off the array.
    if (colour != WhiteDisc && colour != BlackDisc) return 0;
    const int* table = game.Table(colour);
    int score = 0;
    for (int i = 0; i < Squares; ++i)
        if (board[i] == colour) score += table[i];
    return score;
}

void UpdateCornerWeights(GameObject& game, const int* board) {
    for (int c : {WhiteDisc, BlackDisc}) {
        int* table = game.Table(c);
        for (const CornerRule& rule : kCornerRules) {
            if (At(board, rule.corner) != c) continue;
            // The weights are assigned rather than added, so repeated calls give the same values,
            // and nothing in this file lowers them again.
            for (const Square& s : rule.touching) table[Index(s.row, s.col)] = TouchingHeldCornerWeight;
            for (const CornerRule::EdgeRun& run : rule.runs) {
                if (At(board, run.alsoHeld) != c) continue;
                for (const Square& s : run.squares) table[Index(s.row, s.col)] = EdgeBehindHeldCornerWeight;
            }
        }
    }
}

// n counts all discs: the start position with 4 discs gives {8, 2, 0}; from 54 discs the disc
// count weighs 6, and from 61 the positional weight drops to 2.
PhaseWeights PhaseWeightsFor(int n) {
    if (n < 10) return {8, 2, 0};
    if (n < 54) return {12, 0, 0};
    if (n < 61) return {9, 0, 6};
    return {2, 0, 6};
}

int Evaluate(GameObject& game, const int* board, int a) {
    // The update runs first so that both positional scores below already use the raised weights.
    UpdateCornerWeights(game, board);
    const int b = Opponent(a);
    const PhaseWeights w = PhaseWeightsFor(CountDiscs(board, a) + CountDiscs(board, b));
    // Example at 20 discs, weights {12, 0, 0}: positional sums of 110 for a and 101 for b give 12
    // * 9 = 108.
    return w.position * (PositionalScore(game, board, a) - PositionalScore(game, board, b)) +
           w.mobility * (Mobility(board, a) - Mobility(board, b)) +
           w.discs * (CountDiscs(board, a) - CountDiscs(board, b));
}

}  // namespace flipora5
