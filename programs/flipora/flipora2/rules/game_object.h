// The game object of flipora2: the board and the square-weight table, kept
// together because every snapshot and every search position copies both.
#pragma once

namespace flipora2 {

// Square contents.
const int Empty = 0;
const int BlackDisc = 1;
const int WhiteDisc = 2;

const int BoardSize = 8;

inline int Opponent(int colour) { return 3 - colour; }

// Squares are numbered from 1: row 1..8 from the top, col 1..8 from the left.
inline bool IsOnBoard(int row, int col) { return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize; }

struct GameObject {
    int board[64];
    int weights[64];

    // Callers stay on the board (IsOnBoard); the index is not checked here
    // because the search reads squares millions of times.
    int GetCell(int row, int col) const { return board[8 * row + col - 9]; }
    void SetCell(int row, int col, int value) { board[8 * row + col - 9] = value; }
    int GetWeight(int row, int col) const { return weights[8 * row + col - 9]; }
    void SetWeight(int row, int col, int value) { weights[8 * row + col - 9] = value; }
};

// Empties the board and fills the weight table with its starting values.
void InitGame(GameObject& game);

// The weight of a square in a fresh game (row, col 1..8).
int InitialWeight(int row, int col);

}  // namespace flipora2
