#include "moves.h"

namespace flipora3 {

namespace {

// Length of the run of opponent discs next to (x, y) in direction (dx, dy)
// that a disc of colour closes; 0 when it is not closed on the board.
int ClosedRun(const Board& board, int x, int y, int dx, int dy, int colour) {
    const int opponent = Opponent(colour);
    int cx = x + dx, cy = y + dy, length = 0;
    while (IsOnBoard(cx, cy) && board[Index(cx, cy)] == opponent) {
        ++length;
        cx += dx;
        cy += dy;
    }
    if (length == 0 || !IsOnBoard(cx, cy) || board[Index(cx, cy)] != colour) return 0;
    return length;
}

// Turns the run of one direction when it is closed.
void TurnRun(Board& board, int x, int y, int dx, int dy, int colour) {
    const int length = ClosedRun(board, x, y, dx, dy, colour);
    for (int k = 1; k <= length; ++k) board[Index(x + k * dx, y + k * dy)] = colour;
}

const int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

}  // namespace

bool IsLegal(const Board& board, int x, int y, int colour) {
    if (!IsOnBoard(x, y) || board[Index(x, y)] != Empty) return false;
    for (const auto& s : kSteps)
        if (ClosedRun(board, x, y, s[0], s[1], colour) > 0) return true;
    return false;
}

void PlayMove(Board& board, int x, int y, int colour) {
    // The eight runs lie on different lines through (x, y): turning one never
    // changes another.
    for (const auto& s : kSteps) TurnRun(board, x, y, s[0], s[1], colour);
    board[Index(x, y)] = colour;
}

bool HasMove(const Board& board, int colour) {
    int x, y;
    return FirstLegalSquare(board, colour, x, y);
}

int Mobility(const Board& board, int colour) {
    int n = 0;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y)
            if (IsLegal(board, x, y, colour)) ++n;
    return n;
}

int CountDiscs(const Board& board, int colour) {
    int n = 0;
    for (int v : board)
        if (v == colour) ++n;
    return n;
}

bool FirstLegalSquare(const Board& board, int colour, int& x, int& y) {
    for (int cx = 0; cx < BoardSize; ++cx)
        for (int cy = 0; cy < BoardSize; ++cy)
            if (IsLegal(board, cx, cy, colour)) {
                x = cx;
                y = cy;
                return true;
            }
    return false;
}

}  // namespace flipora3
