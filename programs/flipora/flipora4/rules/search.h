// The computer player (white): an alpha-beta search state.maxDepth moves
// deep, in the order of the move lists, scoring leaves for white.
#pragma once
#include "bitboard.h"
#include "game_state.h"

namespace flipora4 {

const int SearchBound = 1048576;

struct SearchContext {
    // One level counter for the whole search: -1 between searches, 0 at the
    // root, one more at each node below it that is not a leaf.
    int level = -1;
    long long nodes = 0;  // every node, leaves included
};

// Value for white of s with record.colour to move. White maximises, black
// minimises; each strictly better square at the root goes to record.bestX,
// bestY, so equal values keep the earlier square. A side without a square
// hands its bound back while the other side has one; with neither, the node
// is scored. record.colour is the node's own side again on return, and the
// level counter as it was.
int AlphaBeta(SearchContext& context, const BitState& s, int maxDepth, MoveRecord& record, int alpha, int beta);

struct ComputerChoice {
    bool found = false;       // false: white has no square
    bool fromSearch = false;  // false: the root recorded nothing and the first legal square is played
    int x = 0, y = 0;
    int value = 0;
    long long nodes = 0;
};

// White's square in state, searched state.maxDepth moves deep. The record's
// colour must be white; its best square is set to the choice.
ComputerChoice ChooseComputerSquare(SearchContext& context, const GameState& state, MoveRecord& record);

}  // namespace flipora4
