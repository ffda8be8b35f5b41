/*
 * Maps raw key codes to pair moves: player 1 uses the arrows, player 2 the F1 to F4 keys; any
 * other player number or key gives None.
 */
#include "keys.h"

PairMove MoveOfKey(int key, int player) {
    if (player == 1) {
        switch (key) {
        case CodeLeftArrow: return PairMove::Left;
        case CodeUpArrow: return PairMove::Turn;
        case CodeRightArrow: return PairMove::Right;
        case CodeDownArrow: return PairMove::Drop;
        }
    } else if (player == 2) {
        switch (key) {
        case CodeF1: return PairMove::Turn;
        case CodeF2: return PairMove::Drop;
        case CodeF3: return PairMove::Left;
        case CodeF4: return PairMove::Right;
        }
    }
    return PairMove::None;
}
