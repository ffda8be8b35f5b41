/*
 * Keeps the well's cells column by column in one vector, and gives the rules for full rows,
 * falling rows and game over. The row routines touch only columns 1..16, so the walls and floor
 * set by MakeGameWell stay as they are.
 */
#include "well.h"

#include <cstddef>

Well::Well(int columns, int rowCount)
    : cols(columns), rows(rowCount), data(static_cast<std::size_t>(columns) * rowCount, 0) {}

Well MakeGameWell() {
    Well well(WellColumns, WellRows);
    for (int y = 0; y < WellRows; ++y) {
        well.CellAt(0, y) = 1;
        well.CellAt(WellColumns - 1, y) = 1;
    }
    for (int x = 0; x < WellColumns; ++x)
        well.CellAt(x, FloorRow) = 1;
    return well;
}

bool IsRowFull(const Well& well, int y) {
    for (int x = FirstPlayColumn; x <= LastPlayColumn; ++x)
        if (well.CellAt(x, y) == 0)
            return false;
    return true;
}

void RemoveRow(Well& well, int y) {
    for (int x = FirstPlayColumn; x <= LastPlayColumn; ++x) {
        for (int r = y; r >= 1; --r)
            well.CellAt(x, r) = well.CellAt(x, r - 1);
        // RemoveRow(well, 28) copies row 27 into row 28, and so on up to row 0 into row 1, then
        // empties row 0.
        well.CellAt(x, 0) = 0;
    }
}

bool ReachesRowOne(const Well& well) {
    for (int x = FirstPlayColumn; x <= LastPlayColumn; ++x)
        if (well.CellAt(x, 1) == 1)
            return true;
    return false;
}
