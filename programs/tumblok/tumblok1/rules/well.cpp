/*
 * Keeps the well as a grid where 1 fills a cell and 0 leaves it open; column 0, the last column
 * and row 0 are its walls and floor. ClearLines finds full rows, drops the rows above into their
 * place and scores them by RowBonus.
 */
#include "well.h"

void BuildEmptyWell(Well& well) {
    for (int x = 0; x < WellColumns; ++x)
        for (int y = 0; y < WellRows; ++y)
            well.cell[x][y] = (x == 0 || x == WellColumns - 1 || y == 0) ? 1 : 0;
}

bool IsBlocked(const Well& well, int x, int y) {
    // A cell outside the grid reads as blocked, as a wall does.
    if (x < 0 || x >= WellColumns || y < 0 || y >= WellRows)
        return true;
    return well.cell[x][y] != 0;
}

bool IsRowFull(int y, const Well& well) {
    for (int x = FirstPlayColumn; x <= LastPlayColumn; ++x)
        if (well.cell[x][y] != 1)
            return false;
    return true;
}

void PrefillRows(Well& well, int rows, const std::function<int()>& random) {
    for (int y = FirstPlayRow; y <= rows && y <= LastPlayRow; ++y)
        for (int draw = 0; draw < 9; ++draw)
            well.cell[1 + random() % 10][y] = 1;
}

int RowBonus(int rowsRemoved) {
    switch (rowsRemoved) {
        case 1: return 100;
        case 2: return 300;
        case 3: return 600;
        case 4: return 1000;
        default: return 0;
    }
}

static void RemoveRow(Well& well, int row) {
    // Each play column moves down one from the removed row, and its top play row is left empty.
    for (int x = FirstPlayColumn; x <= LastPlayColumn; ++x) {
        for (int y = row; y < LastPlayRow; ++y)
            well.cell[x][y] = well.cell[x][y + 1];
        well.cell[x][LastPlayRow] = 0;
    }
}

int ClearLines(Well& well, int& score, int& line, const std::function<void(int)>& onRowFull) {
    // Scanning from the top down, the rows that fall into place after a removal
    // have all been looked at already, so no row is examined twice.
    int count = 0;
    for (int y = LastPlayRow; y >= FirstPlayRow; --y) {
        if (!IsRowFull(y, well))
            continue;
        if (onRowFull)
            onRowFull(y);
        ++count;
        ++line;
        RemoveRow(well, y);
    }
    // The bonus is for the rows cleared at once: two give 300, not 2 × 100, and five or more give
    // 0.
    score += RowBonus(count);
    return count;
}
