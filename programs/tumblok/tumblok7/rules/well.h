// The well: 20 rows by 10 columns, no walls or floor cells (the borders are
// tested by index). A cell holds 0 when empty, else the shape number 1..7 of
// the piece that settled there, which is also its colour number.
#pragma once

const int WellRows = 20;
const int WellColumns = 10;

// Indexed [row][column], row 0 at the top.
struct Well {
    int cell[WellRows][WellColumns];
};

void ClearWell(Well& well);

bool IsRowFull(const Well& well, int row);

// A full row scores 50 and goes: the rows above fall by one and row 0 becomes
// empty. Returns 1 when the row went, 0 otherwise.
int CheckRow(Well& well, int row, int& score);
