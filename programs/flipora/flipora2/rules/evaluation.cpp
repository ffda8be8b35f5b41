/*
 * Scores positions for the search. Up to LastPositionalMove it takes the difference of both sides'
 * weighted square sums, and later the plain disc difference. Before scoring, the weights beside
 * each corner are rewritten according to whether colour holds that corner.
 */
#include "evaluation.h"

#include "moves.h"

namespace flipora2 {

namespace {

struct Square {
    int row, col;
};

struct CornerNeighbours {
    Square corner;
    Square edges[2];    // its neighbours along the two edges
    Square diagonal;    // its neighbour towards the centre
};

// Squares are numbered from 1, so {1, 1} is the top-left corner; each entry holds a corner, its
// two edge neighbours and its diagonal neighbour.
const CornerNeighbours kCorners[4] = {
    {{1, 1}, {{1, 2}, {2, 1}}, {2, 2}},
    {{1, 8}, {{1, 7}, {2, 8}}, {2, 7}},
    {{8, 1}, {{8, 2}, {7, 1}}, {7, 2}},
    {{8, 8}, {{7, 8}, {8, 7}}, {7, 7}},
};

const int HeldCornerNeighbourWeight = 300;
const int FreeCornerEdgeWeight = -150;
const int FreeCornerDiagonalWeight = -300;

}  // namespace

int PositionalScore(const GameObject& position, int colour) {
    int score = 0;
    for (int i = 0; i < 64; ++i) {
        if (position.board[i] == colour) score += position.weights[i];
    }
    return score;
}

void UpdateCornerWeights(GameObject& position, int colour) {
    for (const CornerNeighbours& k : kCorners) {
        // Held corner: both edge neighbours become 300, even when the opponent holds them. The
        // diagonal becomes 300 only if colour holds both edges; otherwise it keeps whatever weight
        // it had.
        if (position.GetCell(k.corner.row, k.corner.col) != colour) continue;
        bool holdsBothEdges = true;
        for (const Square& e : k.edges) {
            position.SetWeight(e.row, e.col, HeldCornerNeighbourWeight);
            if (position.GetCell(e.row, e.col) != colour) holdsBothEdges = false;
        }
        // The square towards the centre is safe only once both edges are closed.
        if (holdsBothEdges) position.SetWeight(k.diagonal.row, k.diagonal.col, HeldCornerNeighbourWeight);
    }
    for (const CornerNeighbours& k : kCorners) {
        // A corner colour does not hold, whether empty or the opponent's, sets its edge neighbours
        // to -150 and its diagonal to -300, whoever holds those squares.
        if (position.GetCell(k.corner.row, k.corner.col) == colour) continue;
        for (const Square& e : k.edges) position.SetWeight(e.row, e.col, FreeCornerEdgeWeight);
        position.SetWeight(k.diagonal.row, k.diagonal.col, FreeCornerDiagonalWeight);
    }
}

int Evaluate(GameObject& position, int n, int colour) {
    UpdateCornerWeights(position, colour);
    // At n = 54 the weighted sums are compared, and from n = 55 only the disc counts; both sides
    // are summed over the same table, rewritten from colour's view.
    if (n <= LastPositionalMove) return PositionalScore(position, colour) - PositionalScore(position, Opponent(colour));
    return CountDiscs(position, colour) - CountDiscs(position, Opponent(colour));
}

}  // namespace flipora2
