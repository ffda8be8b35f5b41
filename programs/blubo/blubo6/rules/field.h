// The board: 6 columns and 13 rows, row 0 at the top. Rows 0..11 are seen;
// row 12 is a floor that is always occupied and never drawn.
#pragma once

constexpr int FieldCols = 6;
constexpr int FieldRows = 13;
constexpr int FloorRow = 12;
constexpr int FieldCells = FieldCols * FieldRows;  // 78
constexpr int Colours = 5;                          // colour indices 1..5
constexpr int WinningScore = 100;

struct Field {
    int jeu[FieldCells];       // 1 occupied, 0 empty
    int couleur[FieldCells];   // colour index of an occupied cell, 0 for an empty one
    char valeur[FieldCells];   // marks of the group search

    Field();  // empty, with the floor in place
    static int Index(int col, int row) { return FieldCols * row + col; }
    static bool Inside(int col, int row) { return col >= 0 && col < FieldCols && row >= 0 && row < FieldRows; }
    bool Occupied(int col, int row) const { return jeu[Index(col, row)] != 0; }
    int Colour(int col, int row) const { return couleur[Index(col, row)]; }
};

// The cell below the entry point (column 2, row 1) is free: another pair may come.
bool SpawnCellFree(const Field& field);

// Another pair comes while the entry is free and the score is below 100.
bool GameGoesOn(const Field& field, int score);

// The last line told on the console.
const char* ResultText(int score);

// 20-millisecond ticks in one fall step: 40 below 25 points, 25 below 50, 10 below 75, then 5.
int FallTicks(int score);

// What the screen shows as cells change; the rules only say when.
class FieldWatcher {
public:
    virtual ~FieldWatcher() = default;
    virtual void CellPainted(int /*col*/, int /*row*/, int /*colourIndex*/) {}  // 0 paints it white
};
