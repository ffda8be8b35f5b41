/*
 * Sets up an empty well at the start delay, and picks the key-read pause from score bands.
 */
#include "board.h"

Board::Board() : score(0), delay(StartDelay) {
    for (auto& row : cells)
        for (int& cell : row) cell = EmptyCell;
}

int DelayForScore(int score, int delay) {
    if (score >= 20 && score < 40) return 50;
    if (score >= 40 && score < 60) return 40;
    if (score >= 60 && score < 80) return 30;
    return delay;
}
