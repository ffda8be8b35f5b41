/*
 * Resets every cell to EmptyCell; the grid keeps its 72 cells.
 */
#include "grid.h"

void BlobGrid::Clear() {
    for (int& cell : cells) cell = EmptyCell;
}
