/*
 * Implements the move rule on a flat board of 64 ints. TestDirections walks one of the eight
 * lines, and IsLegal, HasMove and Mobility scan squares on top of it. FlipDiscs turns a run only
 * where TestDirections confirms the bracket. PlayOnCopy leaves its source untouched, so the search
 * can try squares on scratch boards.
 */
#include "board_rules.h"

#include "game_object.h"

namespace flipora5 {

const Direction Directions[8] = {
    {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0},
};

namespace {
// Off-board squares read as Empty, so a walk that reaches the edge ends both the opponent run and
// the bracket test, and callers need no bounds checks.
int Read(const int* board, int row, int col) { return IsOnBoard(row, col) ? board[Index(row, col)] : Empty; }
}  // namespace

bool TestDirections(const int* board, int row, int col, int d, int colour) {
    const int opponent = Opponent(colour);
    int r = row + Directions[d].dRow;
    int c = col + Directions[d].dCol;
    // passed requires at least one opponent disc in between: a disc of colour's own right next to
    // (row, col) gives false.
    bool passed = false;
    while (Read(board, r, c) == opponent) {
        passed = true;
        r += Directions[d].dRow;
        c += Directions[d].dCol;
    }
    return passed && Read(board, r, c) == colour;
}

bool IsLegal(const int* board, int row, int col, int colour) {
    // An occupied square is never legal, whatever the directions would bracket.
    if (!IsOnBoard(row, col) || board[Index(row, col)] != Empty) return false;
    for (int d = 0; d < 8; ++d)
        if (TestDirections(board, row, col, d, colour)) return true;
    return false;
}

bool HasMove(const int* board, int colour) {
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            if (IsLegal(board, row, col, colour)) return true;
    return false;
}

int Mobility(const int* board, int colour) {
    int n = 0;
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            if (IsLegal(board, row, col, colour)) ++n;
    return n;
}

void FlipDirection(int* board, int row, int col, int d, int colour) {
    const int opponent = Opponent(colour);
    int r = row + Directions[d].dRow;
    int c = col + Directions[d].dCol;
    // The walk stops at the first square that is not the opponent's; since the direction brackets,
    // that square holds colour's own disc.
    while (Read(board, r, c) == opponent) {
        board[Index(r, c)] = colour;
        r += Directions[d].dRow;
        c += Directions[d].dCol;
    }
}

void FlipDiscs(int* board, int row, int col, int colour) {
    // The eight runs start from one square along different lines: turning one
    // never changes another's test.
    for (int d = 0; d < 8; ++d)
        if (TestDirections(board, row, col, d, colour)) FlipDirection(board, row, col, d, colour);
}

void PlayOnCopy(const int* source, int* target, int row, int col, int colour) {
    // The whole board is copied first so source stays as it was; the new disc is placed before the
    // runs are turned.
    for (int i = 0; i < Squares; ++i) target[i] = source[i];
    target[Index(row, col)] = colour;
    FlipDiscs(target, row, col, colour);
}

int CountDiscs(const int* board, int colour) {
    int n = 0;
    for (int i = 0; i < Squares; ++i)
        if (board[i] == colour) ++n;
    return n;
}

}  // namespace flipora5
