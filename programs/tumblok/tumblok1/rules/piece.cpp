#include "piece.h"

namespace {

struct ShapeDefinition {
    int cells[4];
    PieceColour colour;
};

// Cells as indexes 4c + r of the box (c column from the left, r row from the bottom).
const ShapeDefinition Shapes[ShapeCount] = {
    {{5, 9, 10, 11}, PieceColour::Green},    // ..X. / ..X. / .XX.
    {{4, 5, 6, 7}, PieceColour::Red},        // a vertical bar in column 1
    {{5, 6, 7, 9}, PieceColour::Yellow},     // .X.. / .X.. / .XX.
    {{5, 6, 9, 10}, PieceColour::Black},     // the square
    {{5, 6, 10, 11}, PieceColour::Red},      // ..X. / .XX. / .X..
    {{6, 7, 9, 10}, PieceColour::Cyan},      // .X.. / .XX. / ..X.
    {{6, 9, 10, 14}, PieceColour::Magenta},  // .XXX / ..X.
};

}  // namespace

void Piece::NewPiece(int randomNumber) {
    SetShape(randomNumber % ShapeCount + 1);
}

void Piece::SetShape(int k) {
    const ShapeDefinition& shape = Shapes[((k - 1) % ShapeCount + ShapeCount) % ShapeCount];
    x = SpawnX;
    y = SpawnY;
    for (char& c : cell)
        c = 0;
    for (int index : shape.cells)
        cell[index] = 1;
    colour = shape.colour;
}

void Piece::RotatePiece() {
    // new(c, r) = old(3 - r, c)
    char old[16];
    for (int i = 0; i < 16; ++i)
        old[i] = cell[i];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            cell[4 * c + r] = old[4 * (3 - r) + c];
}

bool Piece::PieceFits(const Well& well) const {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (Filled(c, r) && IsBlocked(well, x + c, y + r))
                return false;
    return true;
}

bool ApplyKey(Piece& piece, const Well& well, int key) {
    Piece moved = piece;
    switch (key) {
        case ArrowLeft: moved.MoveLeft(); break;
        case ArrowRight: moved.MoveRight(); break;
        case ArrowDown: moved.MoveDown(); break;
        case ArrowUp: moved.RotatePiece(); break;
        default: return false;
    }
    if (!moved.PieceFits(well))
        return false;
    piece = moved;
    return true;
}

bool FallOneRow(Piece& piece, const Well& well) {
    piece.MoveDown();
    if (piece.PieceFits(well))
        return true;
    piece.MoveUp();
    return false;
}

void SettlePiece(const Piece& piece, Well& well) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            int x = piece.x + c, y = piece.y + r;
            if (piece.Filled(c, r) && !IsBlocked(well, x, y))
                well.cell[x][y] = 1;
        }
}
