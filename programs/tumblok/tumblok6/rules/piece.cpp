/*
 * Builds the seven pieces from text pictures, turns them, tests them against the well and moves
 * them by key. A key changes the piece first, and HandleKeyInWell undoes the change when the
 * result collides. In this file only LockPiece writes to the well.
 */
#include "piece.h"

namespace {

struct Entry {
    const char* rows[3];  // box rows from the top, 'X' filled
    PieceColour colour;
};

const Entry Entries[PieceCount] = {
    {{"XX.", ".XX", "..."}, PieceColour::Red},
    {{"...", "XXX", "..."}, PieceColour::Blue},
    {{".X.", ".X.", "XX."}, PieceColour::Black},
    {{"XX.", "XX.", "..."}, PieceColour::Green},
    {{".X.", "XX.", ".X."}, PieceColour::Cyan},
    {{"X..", "XX.", ".X."}, PieceColour::Magenta},
    {{".X.", ".X.", ".XX"}, PieceColour::Yellow},
};

const int EntryX = 8;
const int EntryY = 0;

}  // namespace

void Piece::Turn() {
    // Each cell takes the value of the next one listed; the last takes the
    // first's old value: corners 0 <- 6 <- 8 <- 2, edges 1 <- 3 <- 7 <- 5.
    char corner = cell[0];
    cell[0] = cell[6];
    cell[6] = cell[8];
    cell[8] = cell[2];
    // Example: the flat bar (cells 1, 4, 7) ends as cells 3, 4, 5, which is the upright bar in the
    // middle column.
    cell[2] = corner;
    char edge = cell[1];
    cell[1] = cell[3];
    cell[3] = cell[7];
    cell[7] = cell[5];
    cell[5] = edge;
}

PieceTable BuildPieceTable() {
    PieceTable table;
    for (int k = 0; k < PieceCount; ++k) {
        Piece& p = table[k];
        p.x = EntryX;
        p.y = EntryY;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                p.cell[3 * c + r] = Entries[k].rows[r][c] == 'X' ? 1 : 0;
        p.colour = Entries[k].colour;
    }
    return table;
}

bool PieceCollides(const Piece& piece, const Well& well) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            if (!piece.Filled(c, r))
                continue;
            int x = piece.x + c, y = piece.y + r;
            // Testing Contains first keeps CellAt inside the well. Empty box cells are never
            // tested, so an empty box column may hang outside the well.
            if (!well.Contains(x, y) || well.CellAt(x, y) != 0)
                return true;
        }
    return false;
}

void LockPiece(const Piece& piece, Well& well) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            int x = piece.x + c, y = piece.y + r;
            if (piece.Filled(c, r) && well.Contains(x, y))
                well.CellAt(x, y) = 1;
        }
}

void ApplyKey(Piece& piece, int key, bool& fastDrop) {
    switch (key) {
        case KeyMoveLeft:
            if (piece.x > 0)
                --piece.x;
            break;
        case KeyMoveRight:
            if (piece.x <= 18)
                ++piece.x;
            break;
        case KeyMoveDown:
            if (piece.y < 30)
                ++piece.y;
            break;
        case KeyTurnPiece: piece.Turn(); break;
        case KeyFastDrop: fastDrop = true; break;
        default: break;
    }
}

void HandleKeyInWell(Piece& piece, int key, bool& fastDrop, const Well& well) {
    Piece backup = piece;
    ApplyKey(piece, key, fastDrop);
    if (PieceCollides(piece, well))
        piece = backup;
}

bool SpaceFilter::Accept(int key) {
    if (key < 0)
        return true;
    // Only a 32 that comes right after an accepted 32 is dropped. A negative code returns before
    // the flag is touched, so an empty poll between a key code and its character does not split
    // the pair.
    if (key == KeyFastDrop && lastWasSpace) {
        lastWasSpace = false;
        return false;
    }
    lastWasSpace = key == KeyFastDrop;
    return true;
}
