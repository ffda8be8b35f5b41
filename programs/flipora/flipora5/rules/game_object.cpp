/*
 * Fills a new game object: every board square is empty, and both weight tables are set square by
 * square from InitialWeight, so white's and black's tables start equal.
 */
#include "game_object.h"

namespace flipora5 {

namespace {
bool IsCorner(int row, int col) { return (row == 0 || row == 7) && (col == 0 || col == 7); }
bool IsEdge(int row, int col) { return row == 0 || row == 7 || col == 0 || col == 7; }
// Within one step of a corner, in any direction.
bool TouchesCorner(int row, int col) {
    // Example: (1,6) is near in both row and column and is not a corner, so it gets -50; (1,2) is
    // not near in column and gets 1.
    const bool nearRow = row <= 1 || row >= 6;
    const bool nearCol = col <= 1 || col >= 6;
    return nearRow && nearCol && !IsCorner(row, col);
}
}  // namespace

int InitialWeight(int row, int col) {
    if (IsCorner(row, col)) return 100;
    // The order matters: (0,1) is caught here with -50 before the edge test could give it 10.
    if (TouchesCorner(row, col)) return -50;
    if (IsEdge(row, col)) return 10;
    return 1;
}

void InitGameObject(GameObject& game) {
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            game.Board()[Index(row, col)] = Empty;
            game.Table(WhiteDisc)[Index(row, col)] = InitialWeight(row, col);
            game.Table(BlackDisc)[Index(row, col)] = InitialWeight(row, col);
        }
    }
}

}  // namespace flipora5
