/*
 * Keeps tumblok2's well as cell[row][column], row 0 at the top and a filled floor row, and answers
 * support, full-row and game-end queries before removing the full rows found.
 */
#include "well.h"

static int Lowest(int a, int b) { return a < b ? a : b; }

void StartWell(Well& tab) {
    for (int r = 0; r < WellRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            tab.cell[r][c] = r == FloorRow ? 1 : 0;
}

bool SupportsPiece(const Well& tab, int row, int column) {
    // Inside the columns above the well nothing holds a piece, so it can fall in from EntryY;
    // anywhere else off the array holds.
    if (row < 0 && column >= 0 && column < WellColumns)
        return false;
    if (row < 0 || row >= WellRows || column < 0 || column >= WellColumns)
        return true;
    return tab.cell[row][column] != 0;
}

bool IsRowFull(int row, const Well& tab) {
    for (int c = 0; c < WellColumns; ++c)
        if (tab.cell[row][c] != 1)
            return false;
    return true;
}

bool TopRowOccupied(const Well& tab) {
    for (int c = 0; c < WellColumns; ++c)
        if (tab.cell[0][c] == 1)
            return true;
    return false;
}

FullRows FindFullRows(const Well& tab) {
    FullRows found;
    for (int r = PlayRows - 1; r >= 1; --r) {
        if (!IsRowFull(r, tab))
            continue;
        ++found.count;
        if (found.recorded < 4)
            found.row[found.recorded++] = r;
    }
    return found;
}

// Full rows 18 and 15 are blanked, rows 17..0 drop one so the blank 15 sits at 16, then the shift
// from 15 + 1 - 1 = 15 overwrites it.
void RemoveFullRows(Well& tab, const FullRows& rows) {
    for (int k = 0; k < rows.recorded; ++k)
        for (int c = 0; c < WellColumns; ++c)
            tab.cell[rows.row[k]][c] = 0;
    // The k-th row recorded (lowest first) has already been pushed down k rows
    // by the removals below it.
    for (int k = 0; k < rows.recorded; ++k)
        for (int r = Lowest(rows.row[k] + k - 1, PlayRows - 2); r >= 0; --r)
            for (int c = 0; c < WellColumns; ++c)
                tab.cell[r + 1][c] = tab.cell[r][c];
}
