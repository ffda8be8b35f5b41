/*
 * Turns the keys noted in one pass into moves of the falling tumblok3 piece, and derives the level
 * and the waits from the rows removed.
 */
#include "fall.h"

void NoteKey(KeyFlags& flags, int key) {
    switch (key) {
        case KeyLeft: flags.left = true; break;
        case KeyRight: flags.right = true; break;
        case KeyTurn: flags.dessus = true; break;
        case KeyAcceleration: flags.acceleration = true; break;
        default: break;
    }
}

int SpeedLevel(int rowsRemoved) {
    // For example, 35 rows give level 4, and every count from 90 rows up gives 10.
    return rowsRemoved < 100 ? rowsRemoved / 10 + 1 : 10;
}

int PaceMs(int level, bool acceleration) {
    // At level 10 the pace's wait is 0 ms; at level 1 it is 450 ms.
    return acceleration ? 10 : 50 * (10 - level);
}

void SteerPiece(Matrix& piece, const Matrix& board, const KeyFlags& flags) {
    // The copy keeps the shape from before any move. The turned copy is tried at the x left by the
    // side moves, so a turn is tested at the piece's new column.
    Matrix trial = piece;
    if (flags.right && piece.PieceFits(board, piece.x + 1, piece.y))
        ++piece.x;
    if (flags.left && piece.PieceFits(board, piece.x - 1, piece.y))
        --piece.x;
    trial.RotatePiece();
    if (flags.dessus && trial.PieceFits(board, piece.x, piece.y))
        piece.RotatePiece();
}

bool Descends(const Matrix& piece, const Matrix& board, const KeyFlags& flags) {
    if (!flags.left && !flags.right)
        return true;
    // On columns 0, 3, 6 and 9 a steered piece still goes down.
    if (piece.x % 3 == 0)
        return true;
    if (flags.right && !piece.PieceFits(board, piece.x + 1, piece.y))
        return true;
    if (flags.left && !piece.PieceFits(board, piece.x - 1, piece.y))
        return true;
    return false;
}
