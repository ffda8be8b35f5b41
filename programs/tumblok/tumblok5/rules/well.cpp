/*
 * Row operations on the [column][row] well: emptiness and fullness tests, the top row that limits
 * the search, full rows found lowest first, and their removal. FindFullRows fills the array that
 * RemoveRows expects, in the order it expects, and the caller runs the two one after the other.
 */
#include "well.h"

void FillWell(Well& well, int value) {
    for (auto& column : well.cell)
        for (int& cell : column)
            cell = value;
}

bool IsRowEmpty(const Well& well, int row) {
    for (int c = 0; c < WellColumns; ++c)
        if (well.cell[c][row] != 0)
            return false;
    return true;
}

bool IsRowFull(const Well& well, int row) {
    for (int c = 0; c < WellColumns; ++c)
        if (well.cell[c][row] == 0)
            return false;
    return true;
}

int FindTopRow(const Well& well, int previousTop) {
    // The search starts at row 1, so row 0 is never taken as top; an empty well gives 1, and
    // FindFullRows then scans rows 24 down to 2.
    for (int r = 1; r <= LastRow; ++r)
        if (IsRowEmpty(well, r))
            return r;
    return previousTop;
}

int FindFullRows(const Well& well, int top, int rows[MostRowsAtOnce]) {
    int count = 0;
    // Scanning from the bottom up keeps the list lowest first, which RemoveRows relies on; the
    // count stops at four even if more rows are full.
    for (int r = LastRow; r > top && count < MostRowsAtOnce; --r)
        if (IsRowFull(well, r))
            rows[count++] = r;
    return count;
}

void RemoveRows(Well& well, const int rows[], int count) {
    // The k-th row found has already moved down k rows by the removals below it.
    for (int k = 0; k < count; ++k) {
        // For rows {24, 21}: once 24 goes, old row 21 sits at 22, and 21 + 1 = 22.
        int from = rows[k] + k;
        if (from > LastRow)
            continue;
        for (int c = 0; c < WellColumns; ++c)
            for (int r = from; r >= 1; --r)
                well.cell[c][r] = well.cell[c][r - 1];
    }
}
