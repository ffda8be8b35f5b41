// The computer player: a fixed-depth alpha-beta search over copies of the
// game object.
#pragma once
#include "game_object.h"

namespace flipora2 {

// What the search shows while it thinks: the game draws the turn indicator at
// every node, so a long search keeps redrawing it. Tests and benchmarks plug
// in their own.
class TurnIndicator {
public:
    virtual ~TurnIndicator() = default;
    virtual void ShowTurn(int colour) = 0;
};

struct SearchContext {
    TurnIndicator* indicator = nullptr;  // may be null: nothing shown
    long long nodes = 0;                 // nodes visited, leaves included
};

// Values stay far inside these bounds; only a node where the side to move has
// no square hands a bound back.
const int SearchBound = 20000;

// Value of position for colour (the computer, whatever side moves at this
// node). depth counts down from maxDepth to 0; at the root (depth ==
// maxDepth) every strictly better square is stored in (col, row). Columns are
// scanned left to right, each column top to bottom, so the first of equal
// squares wins. The search has no passes: a side without a square returns its
// bound.
int AlphaBeta(SearchContext& context, GameObject position, int colour, int moveNumber, int depth, int maxDepth,
              int& col, int& row, int alpha, int beta);

// The depth the computer searches: its level, or to the last move when the
// level would reach past it.
int SearchDepth(int moveNumber, int level);

struct ComputerChoice {
    int row = 0, col = 0;
    int value = 0;            // the root's value
    bool fromSearch = false;  // false: the search stored nothing and the first legal square is played
    long long nodes = 0;
};

// The square the computer plays with colour at this move number and level.
// False only when colour has no legal square (the computer then passes).
bool ChooseComputerSquare(const GameObject& game, int colour, int moveNumber, int level, TurnIndicator* indicator,
                          ComputerChoice& choice);

}  // namespace flipora2
