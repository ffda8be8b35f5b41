// The well: 10 columns by 19 rows inside two walls and above a floor.
#pragma once

// cell[row][column]: row 0 is the top, rows 0..18 are the playing area and
// row 19 the floor; columns 0 and 11 are the walls. A cell holds 0 when empty,
// 1 when filled; walls and floor stay filled for the whole game.
const int WellRows = 20;
const int WellColumns = 12;
const int FloorRow = 19;
const int FirstColumn = 1;
const int LastColumn = 10;

struct Well {
    int cell[WellRows][WellColumns];
};

// Every playing cell empty, walls and floor filled.
void StartWell(Well& well);

// True for a filled cell and for any place outside the array.
bool IsBlocked(const Well& well, int row, int column);

// True when the ten cells of columns 1..10 all hold 1.
bool IsRowFull(int row, const Well& well);

// Points for the rows one piece removes: 10, 30, 60, 100 for 1..4.
int RowPoints(int count);

// When the piece has stopped: removes the full rows among 18 up to 2 (rows 0
// and 1 are never examined), each time letting the rows above fall by one and
// emptying row 1, and looks at the same row again; adds the points to score.
// Returns how many rows went.
int ClearLines(Well& well, bool stopPiece, int& score);

// When the piece has stopped and some cell of row 0 is filled, the game is over.
void TopRowOccupied(bool stopPiece, bool& gameover, const Well& well);
