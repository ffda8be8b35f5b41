/*
 * Keeps the falling pair written in the grid: each step clears its two cells, changes its
 * coordinates and writes them back. Moves and turns build a moved copy and go through MoveTo,
 * which accepts a target cell that is empty or held by the pair itself; falls and fast drops read
 * only the cells below.
 */
#include "pair.h"

Pair NewPair(const RandomSource& random) {
    Pair pair;
    // Non-negative draws map to 1..4: 6 % 4 + 1 = 3.
    pair.c1 = random() % Colours + 1;
    pair.c2 = random() % Colours + 1;
    return AtEntry(pair);
}

Pair AtEntry(const Pair& pair) {
    Pair entered = pair;
    entered.x1 = entered.x2 = 3;
    entered.y1 = 0;
    entered.y2 = 1;
    return entered;
}

void WritePair(Grid& grid, const Pair& pair) {
    grid.Set(pair.x1, pair.y1, pair.c1);
    grid.Set(pair.x2, pair.y2, pair.c2);
}

void ClearPair(Grid& grid, const Pair& pair) {
    grid.Set(pair.x1, pair.y1, EmptyCell);
    grid.Set(pair.x2, pair.y2, EmptyCell);
}

bool PairCanFall(const Grid& grid, const Pair& pair) {
    // A blob on row 14 ends the fall before any read below the grid.
    if (pair.y1 > GridRows - 2 || pair.y2 > GridRows - 2) return false;
    if (pair.x1 == pair.x2) {
        int lower = pair.y1 > pair.y2 ? pair.y1 : pair.y2;
        return grid.Empty(pair.x1, lower + 1);
    }
    if (pair.y1 == pair.y2) return grid.Empty(pair.x1, pair.y1 + 1) && grid.Empty(pair.x2, pair.y2 + 1);
    return false;  // a pair split by a fast drop rests where it is
}

void FallOne(Grid& grid, Pair& pair) {
    // Clearing first matters for an upright pair, whose upper blob moves into the lower one's old
    // cell.
    ClearPair(grid, pair);
    ++pair.y1;
    ++pair.y2;
    WritePair(grid, pair);
}

int DropDepth(const Grid& grid, int col, int row) {
    while (row + 1 < GridRows && grid.Empty(col, row + 1)) ++row;
    return row;
}

void FastDrop(Grid& grid, Pair& pair) {
    // The lower blob goes first, so the upper one lands on it: over a blob at (3,14), a pair in
    // rows 0 and 1 ends on rows 12 and 13. A lying pair drops each blob down its own column and
    // may split.
    bool firstIsLower = pair.y1 >= pair.y2;
    for (int k = 0; k < 2; ++k) {
        bool first = (k == 0) == firstIsLower;
        int& x = first ? pair.x1 : pair.x2;
        int& y = first ? pair.y1 : pair.y2;
        int value = first ? pair.c1 : pair.c2;
        grid.Set(x, y, EmptyCell);
        y = DropDepth(grid, x, y);
        grid.Set(x, y, value);
    }
}

// Only these upper-case codes set a flag; lower-case letters and other codes do nothing.
void AddKey(KeyFlags& flags, int code) {
    switch (code) {
    case 'A': flags.drop = true; break;
    case 'K': flags.left = true; break;
    case 'M': flags.right = true; break;
    case 'O': flags.turnO = true; break;
    case 'L': flags.turnL = true; break;
    default: break;
    }
}

namespace {

bool OwnCell(const Pair& pair, int col, int row) {
    return (col == pair.x1 && row == pair.y1) || (col == pair.x2 && row == pair.y2);
}

// A place for a blob: in the grid, and empty or left by the pair itself.
bool FreeFor(const Grid& grid, const Pair& pair, int col, int row) {
    return Grid::Inside(col, row) && (grid.Empty(col, row) || OwnCell(pair, col, row));
}

bool MoveTo(Grid& grid, Pair& pair, const Pair& moved) {
    if (!FreeFor(grid, pair, moved.x1, moved.y1) || !FreeFor(grid, pair, moved.x2, moved.y2)) return false;
    ClearPair(grid, pair);
    pair = moved;
    WritePair(grid, pair);
    return true;
}

bool AwayFromLeftWall(const Pair& pair) { return pair.x1 > 0 && pair.x2 > 0; }
bool AwayFromRightWall(const Pair& pair) { return pair.x1 <= GridCols - 2 && pair.x2 <= GridCols - 2; }

}  // namespace

bool MoveSideways(Grid& grid, Pair& pair, int delta) {
    if (delta < 0 ? !AwayFromLeftWall(pair) : !AwayFromRightWall(pair)) return false;
    Pair moved = pair;
    moved.x1 += delta;
    moved.x2 += delta;
    return MoveTo(grid, pair, moved);
}

// Below (0,1) becomes left (-1,0). Any turn is refused while a blob is in column 0, even one
// toward the right; targets above row 0 or past column 6 are refused by MoveTo.
bool TurnO(Grid& grid, Pair& pair) {
    if (!AwayFromLeftWall(pair)) return false;
    int dx = pair.x2 - pair.x1, dy = pair.y2 - pair.y1;
    Pair moved = pair;
    moved.x2 = pair.x1 - dy;
    moved.y2 = pair.y1 + dx;
    return MoveTo(grid, pair, moved);
}

// Below (0,1) becomes right (1,0); refused while a blob is in column 6.
bool TurnL(Grid& grid, Pair& pair) {
    if (!AwayFromRightWall(pair)) return false;
    int dx = pair.x2 - pair.x1, dy = pair.y2 - pair.y1;
    Pair moved = pair;
    moved.x2 = pair.x1 + dy;
    moved.y2 = pair.y1 - dx;
    return MoveTo(grid, pair, moved);
}
