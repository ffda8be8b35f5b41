/*
 * Keeps the 20 by 10 grid of settled cells, clears it, and removes a full row by copying each row
 * above down one.
 */
#include "well.h"

void ClearWell(Well& well) {
    for (auto& row : well.cell)
        for (int& cell : row)
            cell = 0;
}

bool IsRowFull(const Well& well, int row) {
    for (int c = 0; c < WellColumns; ++c)
        if (well.cell[row][c] == 0)
            return false;
    return true;
}

int CheckRow(Well& well, int row, int& score) {
    if (!IsRowFull(well, row))
        return 0;
    score += 50;
    // Copying runs from the removed row upward, so each row is read before it is overwritten.
    for (int r = row; r >= 1; --r)
        for (int c = 0; c < WellColumns; ++c)
            well.cell[r][c] = well.cell[r - 1][c];
    for (int c = 0; c < WellColumns; ++c)
        well.cell[0][c] = 0;
    return 1;
}
