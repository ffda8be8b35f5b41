/*
 * Applies the rules to a GameState. Bracket looks from an empty square along the eight directions
 * for runs of the other colour closed by colour c, and turns them and moves the counts when asked.
 * IsLegal and GenerateMovesFor call it on a copy without turning; PlayMove turns the runs, then
 * places and counts the new disc.
 */
#include "moves.h"

namespace flipora4 {

namespace {

bool OnBoard(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }

// Walks the runs around p for colour c; turns them when play is set.
// Returns whether any run was bracketed.
bool Bracket(GameState& state, const Point& p, char c, bool play) {
    // An occupied or off-board square is never legal.
    if (!OnBoard(p.x, p.y) || state.At(p.x, p.y) != Empty) return false;
    const char other = Opponent(c);
    bool any = false;
    for (const Point& d : Directions) {
        // The first neighbour must be the other colour, or that direction brackets nothing.
        if (OffBoard(p, d, 1) || state.At(p.x + d.x, p.y + d.y) != other) continue;
        // Walking on from k = 2, an edge or empty square ends the run unbracketed; own colour at k
        // brackets k - 1 discs, so other at 1 and 2 with own at 3 turns two.
        for (int k = 2;; ++k) {
            if (OffBoard(p, d, k)) break;
            const char at = state.At(p.x + k * d.x, p.y + k * d.y);
            if (at == Empty) break;
            if (at == c) {
                any = true;
                if (play) {
                    for (int j = 1; j < k; ++j) state.Set(p.x + j * d.x, p.y + j * d.y, c);
                    // Colours index counts directly: 0 white, 1 black.
                    state.counts[static_cast<int>(c)] += k - 1;
                    state.counts[static_cast<int>(other)] -= k - 1;
                }
                break;
            }
        }
    }
    return any;
}

}  // namespace

bool OffBoard(const Point& point, const Point& step, int k) {
    return !OnBoard(point.x + k * step.x, point.y + k * step.y);
}

bool IsLegal(const GameState& state, const MoveRecord& record) {
    GameState scratch = state;
    return Bracket(scratch, Point(record.x, record.y), record.colour, false);
}

bool PlayMove(GameState& state, const MoveRecord& record) {
    if (!Bracket(state, Point(record.x, record.y), record.colour, true)) return false;
    // Placed only after Bracket, which rejects a square that is not empty.
    state.Set(record.x, record.y, record.colour);
    state.counts[static_cast<int>(record.colour)] += 1;
    state.counts[2] += 1;
    return true;
}

MoveList GenerateMovesFor(const GameState& state, char colour) {
    MoveList list;
    // Bracket takes a mutable state even when play is false.
    GameState scratch = state;
    // x outer and y inner give the list's column order, each column top to bottom.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (Bracket(scratch, Point(x, y), colour, false)) list.squares[list.count++] = Point(x, y);
    return list;
}

MoveList GenerateMoves(const GameState& state, const MoveRecord& record) {
    return GenerateMovesFor(state, record.colour);
}

}  // namespace flipora4
