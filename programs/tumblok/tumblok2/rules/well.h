// The well: 9 columns by 20 rows, with a floor below that is never drawn.
#pragma once

// tab[row][column]: row 0 is the top, rows 0..19 are the playing area and row
// 20 is the floor; columns 0..8. A cell holds 0 when empty, 1 when filled.
const int WellColumns = 9;
const int PlayRows = 20;
const int FloorRow = 20;
const int WellRows = 21;

struct Well {
    char cell[WellRows][WellColumns];
};

// Every playing cell empty and the floor filled: the well of a new game.
void StartWell(Well& tab);

// What lies on (row, column) for a piece asking whether it rests there: a
// filled cell, and anything outside the array below or beside the well, rests
// it; the rows above the well are open air.
bool SupportsPiece(const Well& tab, int row, int column);

// True when all nine cells of the row hold 1.
bool IsRowFull(int row, const Well& tab);

// True when some cell of the top row holds 1: the game is over.
bool TopRowOccupied(const Well& tab);

// The full rows found by one examination of rows 19 up to 1 (row 0 is never
// examined), lowest row first. At most four are recorded for removal; count
// holds every full row seen.
struct FullRows {
    int count = 0;
    int recorded = 0;
    int row[4] = {0, 0, 0, 0};
};
FullRows FindFullRows(const Well& tab);

// Empties the recorded rows and lets everything above each fall into its
// place; row 0 keeps its content.
void RemoveFullRows(Well& tab, const FullRows& rows);
