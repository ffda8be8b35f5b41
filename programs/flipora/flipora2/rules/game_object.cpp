#include "game_object.h"

namespace flipora2 {

namespace {
// Corners are worth most; the squares that hand a corner to the opponent are
// worth least; the centre is mildly good.
const int kInitialWeights[64] = {
    500,  -150, 30, 10, 10, 30, -150, 500,
    -150, -250, 0,  0,  0,  0,  -250, -150,
    30,   0,    1,  2,  2,  1,  0,    30,
    10,   0,    2,  16, 16, 2,  0,    10,
    10,   0,    2,  16, 16, 2,  0,    10,
    30,   0,    1,  2,  2,  1,  0,    30,
    -150, -250, 0,  0,  0,  0,  -250, -150,
    500,  -150, 30, 10, 10, 30, -150, 500,
};
}  // namespace

int InitialWeight(int row, int col) { return kInitialWeights[8 * row + col - 9]; }

void InitGame(GameObject& game) {
    for (int i = 0; i < 64; ++i) {
        game.board[i] = Empty;
        game.weights[i] = kInitialWeights[i];
    }
}

}  // namespace flipora2
