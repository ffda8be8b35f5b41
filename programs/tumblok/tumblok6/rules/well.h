// The well: columns 0..17 and rows 0..29; columns 0 and 17 are the walls and
// row 29 the floor, filled for the whole game. The playing area is columns
// 1..16 and rows 0..28. A cell holds 0 (empty) or 1 (filled).
#pragma once
#include <vector>

const int WellColumns = 18;
const int WellRows = 30;
const int FirstPlayColumn = 1;
const int LastPlayColumn = 16;
const int FloorRow = 29;

class Well {
public:
    // cols by rows cells, all empty.
    Well(int cols, int rows);

    int Columns() const { return cols; }
    int Rows() const { return rows; }
    bool Contains(int x, int y) const { return x >= 0 && x < cols && y >= 0 && y < rows; }
    // Cell (x, y): column x from the left, row y from the top. Only for cells
    // the well contains.
    char& CellAt(int x, int y) { return data[x * rows + y]; }
    char CellAt(int x, int y) const { return data[x * rows + y]; }

private:
    int cols;
    int rows;
    std::vector<char> data;
};

// The game's well: empty, with both walls and the floor filled.
Well MakeGameWell();

// True when columns 1..16 of row y are all filled.
bool IsRowFull(const Well& well, int y);

// Row y takes the content of the row above, for every row from y up to 1
// (columns 1..16); row 0 becomes empty.
void RemoveRow(Well& well, int y);

// The game is over once a settled cell lies in row 1.
bool ReachesRowOne(const Well& well);
