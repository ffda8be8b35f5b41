/*
 * Well rules for tumblok4: setting up walls and floor, treating places off the array as blocked,
 * removing full rows for points, and spotting a filled top row once a piece stops.
 */
#include "well.h"

void StartWell(Well& well) {
    for (int r = 0; r < WellRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            well.cell[r][c] = (r == FloorRow || c == 0 || c == WellColumns - 1) ? 1 : 0;
}

bool IsBlocked(const Well& well, int row, int column) {
    // Because off-array places count as blocked, PieceFits holds up a piece whose look below would
    // leave the array.
    if (row < 0 || row >= WellRows || column < 0 || column >= WellColumns)
        return true;
    return well.cell[row][column] != 0;
}

bool IsRowFull(int row, const Well& well) {
    for (int c = FirstColumn; c <= LastColumn; ++c)
        if (well.cell[row][c] != 1)
            return false;
    return true;
}

int RowPoints(int count) {
    switch (count) {
        case 1: return 10;
        case 2: return 30;
        case 3: return 60;
        case 4: return 100;
        default: return 0;
    }
}

int ClearLines(Well& well, bool stopPiece, int& score) {
    if (!stopPiece)
        return 0;
    int count = 0;
    // Example: full rows 17 and 18 both go at n = 18. The first shift brings row 17 into row 18,
    // ++n keeps n at 18, the row is full again and goes too, and a count of 2 scores 30.
    for (int n = FloorRow - 1; n >= 2; --n) {
        if (!IsRowFull(n, well))
            continue;
        for (int c = FirstColumn; c <= LastColumn; ++c) {
            for (int r = n; r >= 2; --r)
                well.cell[r][c] = well.cell[r - 1][c];
            // Only columns 1..10 shift, so the walls stay in place, and row 0 is never moved.
            well.cell[1][c] = 0;
        }
        ++count;
        ++n;  // the row now holds the one that was above it: look at it again
    }
    score += RowPoints(count);
    return count;
}

void TopRowOccupied(bool stopPiece, bool& gameover, const Well& well) {
    if (!stopPiece)
        return;
    for (int c = FirstColumn; c <= LastColumn; ++c)
        if (well.cell[0][c] == 1)
            gameover = true;
}
