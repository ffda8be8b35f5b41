// The computer player (white): an alpha-beta search over copies of the board,
// played one move deep. Every leaf is scored for white.
#pragma once
#include "game_object.h"

namespace flipora5 {

const int SearchBound = 10000;

struct SearchContext {
    long long evaluations = 0;
    // The first root square of the highest value, whatever the bounds: the
    // square played when no value rises above the lower bound.
    bool anyRootSquare = false;
    int topRow = 0, topCol = 0, topValue = 0;
};

// depth counts down from maxDepth to 0; the root (depth == maxDepth) is a
// white node and records each strictly better square in (row, col). Rows are
// scanned top to bottom, each row left to right; equal values keep the
// earlier square, and a value reaching beta ends the scan. The search knows no
// passes: a side without a square hands its bound back. Evaluations raise the
// game's weight tables.
int AlphaBeta(SearchContext& context, GameObject& game, const int* board, int colour, int alpha, int beta, int depth,
              int maxDepth, int& row, int& col);

struct ComputerChoice {
    bool found = false;       // false: white has no square and plays nothing
    bool fromSearch = false;  // false: no value rose above the lower bound
    int row = 0, col = 0;
    int value = 0;  // the root's value
    long long evaluations = 0;
};

// White's move on the game's board, one move deep.
ComputerChoice ChooseComputerSquare(GameObject& game);

}  // namespace flipora5
