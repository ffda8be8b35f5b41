#include "board.h"

namespace flipora3 {

// Corners are worth most, the squares that hand a corner over least.
const int kWeights[64] = {
    500,  -150, 30, 10, 10, 30, -150, 500,
    -150, -250, 0,  0,  0,  0,  -250, -150,
    30,   0,    1,  2,  2,  1,  0,    30,
    10,   0,    2,  16, 16, 2,  0,    10,
    10,   0,    2,  16, 16, 2,  0,    10,
    30,   0,    1,  2,  2,  1,  0,    30,
    -150, -250, 0,  0,  0,  0,  -250, -150,
    500,  -150, 30, 10, 10, 30, -150, 500,
};

Board StartingBoard() {
    Board board{};
    board[Index(3, 3)] = board[Index(4, 4)] = WhiteDisc;
    board[Index(3, 4)] = board[Index(4, 3)] = BlackDisc;
    return board;
}

}  // namespace flipora3
