/*
 * Implements the move rule on a GameObject. The move queries walk the eight rays of kDirections
 * from an empty square and look for a run of opponent discs ended by a disc of the mover.
 * FindFlips lists the turned squares, IsLegalMove stops at the first closed run, and PlayOnCopy
 * reads one board while writing another. Mobility and FirstLegalSquare build on IsLegalMove.
 */
#include "moves.h"

namespace flipora2 {

const Direction kDirections[8] = {
    {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1},
};

namespace {

// Length of the run of opponent discs starting next to (row, col) in one
// direction that a disc of colour closes; 0 when the run is not closed.
int ClosedRunLength(const GameObject& position, int row, int col, int colour, const Direction& d) {
    const int opponent = Opponent(colour);
    int r = row + d.dRow;
    int c = col + d.dCol;
    int length = 0;
    // IsOnBoard is tested before every read, with row and column kept apart, so a run stops at an
    // edge instead of reading on into the next row of the flat array.
    while (IsOnBoard(r, c) && position.GetCell(r, c) == opponent) {
        ++length;
        r += d.dRow;
        c += d.dCol;
    }
    // A run of zero, a run that reaches the edge, or a run ending on an empty square turns
    // nothing. For example, with white on columns 4 and 5 and column 6 empty, black at column 3
    // gets 0.
    if (length == 0 || !IsOnBoard(r, c) || position.GetCell(r, c) != colour) return 0;
    return length;
}

bool IsPlayableSquare(const GameObject& position, int row, int col) {
    return IsOnBoard(row, col) && position.GetCell(row, col) == Empty;
}

}  // namespace

int FindFlips(const GameObject& position, int row, int col, int colour, FlipList& flips) {
    flips.count = 0;
    // The square itself is checked first, so an occupied square between two of the mover's discs
    // is refused before any ray is walked.
    if (!IsPlayableSquare(position, row, col)) return 0;
    for (const Direction& d : kDirections) {
        const int length = ClosedRunLength(position, row, col, colour, d);
        // Each run holds at most six discs, and rays from one square never share a square, so each
        // disc is listed once and the count stays below 64.
        for (int step = 1; step <= length; ++step) {
            flips.rows[flips.count] = row + step * d.dRow;
            flips.cols[flips.count] = col + step * d.dCol;
            ++flips.count;
        }
    }
    return flips.count;
}

bool IsLegalMove(const GameObject& position, int row, int col, int colour) {
    if (!IsPlayableSquare(position, row, col)) return false;
    for (const Direction& d : kDirections) {
        if (ClosedRunLength(position, row, col, colour, d) > 0) return true;
    }
    return false;
}

bool PlayOnCopy(const GameObject& source, GameObject& target, int row, int col, int colour) {
    // Runs are read only from source, and only target is written. Target must start as a copy of
    // source so that the squares no run touches are right.
    if (!IsPlayableSquare(source, row, col)) return false;
    bool turned = false;
    for (const Direction& d : kDirections) {
        const int length = ClosedRunLength(source, row, col, colour, d);
        for (int step = 1; step <= length; ++step) {
            target.SetCell(row + step * d.dRow, col + step * d.dCol, colour);
        }
        if (length > 0) turned = true;
    }
    return turned;
}

int Mobility(const GameObject& position, int colour) {
    int count = 0;
    for (int row = 1; row <= BoardSize; ++row) {
        for (int col = 1; col <= BoardSize; ++col) {
            if (IsLegalMove(position, row, col, colour)) ++count;
        }
    }
    return count;
}

int CountDiscs(const GameObject& position, int colour) {
    int count = 0;
    for (int i = 0; i < 64; ++i) {
        if (position.board[i] == colour) ++count;
    }
    return count;
}

bool IsBoardFull(const GameObject& position) {
    for (int i = 0; i < 64; ++i) {
        if (position.board[i] == Empty) return false;
    }
    return true;
}

bool FirstLegalSquare(const GameObject& position, int colour, int& row, int& col) {
    // Column is the outer loop, to match AlphaBeta's scan order. At the start black gets (5,3)
    // before (3,5).
    for (int c = 1; c <= BoardSize; ++c) {
        for (int r = 1; r <= BoardSize; ++r) {
            if (IsLegalMove(position, r, c, colour)) {
                row = r;
                col = c;
                return true;
            }
        }
    }
    return false;
}

}  // namespace flipora2
