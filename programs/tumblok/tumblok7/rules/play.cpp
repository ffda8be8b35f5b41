/*
 * Carries one game through a piece's life: NewPiece places it, HandleKey and FallStep move, turn
 * or settle it, and once it has settled ExamineRows clears full rows in its box and adds the
 * points that PollsForScore turns into pace. A move that does not fit is refused, except downward,
 * where the piece locks into the well.
 */
#include "play.h"

int PollsForScore(int score) {
    if (score < 600)
        return 10;
    if (score < 1100)
        return 3;
    if (score < 2000)
        return 2;
    return 1;
}

int MultiRowBonus(int rows) {
    switch (rows) {
        case 2: return 25;
        case 3: return 50;
        case 4: return 75;
        default: return 0;
    }
}

Play::Play() {
    ClearWell(well);
}

// A fresh box means an out-of-range k leaves the piece empty rather than keeping the old shape.
void Play::NewPiece(int x, int k) {
    piece = Piece();
    piece.SetShape(k);
    piece.MoveTo(Position{x, 0});
    settled = false;
}

bool Play::Move(Position step) {
    Piece moved = piece;
    moved.MoveTo(piece.Place() + step);
    if (moved.Fits(well)) {
        piece = moved;
        return true;
    }
    // A blocked step down is the only way a piece settles; it still reports a change so the caller
    // redraws the well.
    if (step == StepDown) {
        piece.Lock(well);
        settled = true;
        return true;
    }
    return false;
}

bool Play::Turn(const Piece& turned) {
    if (!turned.Fits(well))
        return false;
    piece = turned;
    return true;
}

bool Play::HandleKey(int key) {
    if (settled)
        return false;
    switch (key) {
        case KeyMoveLeft: return Move(StepLeft);
        case KeyMoveRight: return Move(StepRight);
        case KeyMoveDown: return Move(StepDown);
        case KeyTurnCounterClockwise: return Turn(piece.TurnedCounterClockwise());
        case KeyTurnClockwise: return Turn(piece.TurnedClockwise());
        default: return false;
    }
}

bool Play::FallStep() {
    if (!settled)
        Move(StepDown);
    return settled;
}

int Play::ExamineRows(const std::function<void()>& examined) {
    int removed = 0;
    // Going top down, a removal only shifts rows already examined, so the rows still to check keep
    // their index.
    for (int i = 0; i < 4; ++i) {
        int row = piece.Place().y + i;
        if (row < 0 || row >= WellRows)
            continue;
        removed += CheckRow(well, row, score);
        if (examined)
            examined();
    }
    // Example: two rows give 2 × 50 from CheckRow plus 25 here, 125 in all.
    score += MultiRowBonus(removed);
    return removed;
}
