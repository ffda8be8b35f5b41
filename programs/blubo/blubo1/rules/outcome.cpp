/*
 * Ends a match through the Announce callback: the loss check scans row 2 of the well, the victory
 * check compares with WinningScore and raises the level.
 */
#include "outcome.h"

bool CheckLoss(const Board& board, int player, const Announce& announce) {
    for (int col = 1; col <= WellRight; ++col) {
        if (Cell(board, WellTop, col) != EmptyCell) {
            announce("PERDU....", player);
            return false;
        }
    }
    return true;
}

bool CheckVictory(int score, int& level, int player, const Announce& announce) {
    if (score <= WinningScore) return true;
    level += 1;
    announce("VICTOIRE", player);
    return false;
}
