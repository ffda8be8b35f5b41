// The computer player (black): an alpha-beta search nine moves deep that
// hands back the whole position after its chosen move.
#pragma once
#include "bitboard.h"
#include "board.h"

namespace flipora3 {

const int SearchDepth = 9;
const int SearchBound = 14000;

struct SearchContext {
    long long nodes = 0;  // every node, leaves included
    int chosenSquare = -1;  // the root's square, -1 while none was recorded
};

// Value of position with colour to move, n the turn counter at this node
// (one more at each level), d the depth left, top the depth of the root.
// Black (2) maximises, white (1) minimises; every leaf is scored for black,
// the computer. Squares are scanned columns first, each column top to bottom;
// at the root each strictly better square is recorded, so equal values keep
// the earlier one. A side without a square hands its bound back: the search
// knows no passes.
int AlphaBeta(SearchContext& context, const BitPosition& position, int n, int d, int colour, int alpha, int beta,
              int top);

struct ComputerChoice {
    bool fromSearch = false;  // false: the root recorded nothing and the first legal square is played
    int x = 0, y = 0;
    int value = 0;
    long long nodes = 0;
    Board result{};  // the position after the move
};

// Black's move at turn n, searched depth moves deep. Black must have a square.
ComputerChoice ChooseComputerMove(const Board& board, int n, int depth = SearchDepth);

}  // namespace flipora3
