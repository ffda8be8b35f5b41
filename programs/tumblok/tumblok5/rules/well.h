// The well: 11 columns by 25 rows, no walls or floor cells (the edges are
// tested by index). A cell holds 0 when empty, else the colour number of the
// piece that settled there.
#pragma once

const int WellColumns = 11;
const int WellRows = 25;
const int LastRow = WellRows - 1;

// Indexed [column][row]: column 0..10 from the left, row 0..24 from the top.
struct Well {
    int cell[WellColumns][WellRows];
};

void FillWell(Well& well, int value);

bool IsRowEmpty(const Well& well, int row);
bool IsRowFull(const Well& well, int row);

// The most rows one piece can fill at once.
const int MostRowsAtOnce = 4;

// The smallest row index from 1 to 24 whose row is empty; previousTop when
// no row is. Rows at or above it are not looked at for removal.
int FindTopRow(const Well& well, int previousTop);

// The full rows from 24 up to top + 1, lowest first, at most four; returns
// how many.
int FindFullRows(const Well& well, int top, int rows[MostRowsAtOnce]);

// Removes the rows found by FindFullRows (lowest first): the rows above each
// fall by one. Row 0 keeps its content.
void RemoveRows(Well& well, const int rows[], int count);
