// The game object of flipora5: one array of 192 ints, the board followed by
// the white and the black square-weight tables, all indexed 8 * row + col
// (row 0 at the top, col 0 at the left).
#pragma once

namespace flipora5 {

// Square contents.
const int Empty = 0;
const int WhiteDisc = 1;  // the computer
const int BlackDisc = 2;  // the person

const int BoardSize = 8;
const int Squares = 64;

inline int Opponent(int colour) { return 3 - colour; }
inline int Index(int row, int col) { return 8 * row + col; }
inline bool IsOnBoard(int row, int col) { return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize; }

struct GameObject {
    int cells[3 * Squares];

    int* Board() { return cells; }
    const int* Board() const { return cells; }
    // The weight table of colour (1 white, 2 black).
    int* Table(int colour) { return cells + Squares * colour; }
    const int* Table(int colour) const { return cells + Squares * colour; }
};

// Empty board; both weight tables at their starting values.
void InitGameObject(GameObject& game);

// The starting weight of a square: 100 on a corner, -50 on the three squares
// touching a corner, 10 on the rest of the edges and 1 inside.
int InitialWeight(int row, int col);

}  // namespace flipora5
