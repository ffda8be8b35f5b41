// The well: a 10 by 20 playing area inside walls and a floor.
#pragma once
#include <functional>

// The array is indexed [x][y]: x = 0..11 is the column (0 and 11 are the side
// walls), y = 0..20 the row counted upward (0 is the floor). A cell holds 0
// when empty, 1 when filled; walls and floor stay filled for the whole game.
const int WellColumns = 12;
const int WellRows = 21;
const int FirstPlayColumn = 1;
const int LastPlayColumn = 10;
const int FirstPlayRow = 1;
const int LastPlayRow = 20;

struct Well {
    char cell[WellColumns][WellRows];
};

// Every play cell empty, walls and floor filled.
void BuildEmptyWell(Well& well);

// True for a filled cell and for any position outside the array, so a piece
// near an edge can never reach past it.
bool IsBlocked(const Well& well, int x, int y);

// True when the ten play cells of row y are all filled.
bool IsRowFull(int y, const Well& well);

// Fills rows 1..rows with 9 draws each of a random column (1 + random() % 10).
// A column drawn twice is filled once, so such a row is never full.
void PrefillRows(Well& well, int rows, const std::function<int()>& random);

// What removing full rows adds to the score: 100, 300, 600, 1000 for 1..4 rows.
int RowBonus(int rowsRemoved);

// Removes every full row, from the top down, letting the rows above fall by
// one; adds the bonus to score and the removed rows to line. onRowFull(y) is
// told of each full row before it goes (the screen flashes it). Returns how
// many rows went.
int ClearLines(Well& well, int& score, int& line, const std::function<void(int)>& onRowFull = nullptr);
