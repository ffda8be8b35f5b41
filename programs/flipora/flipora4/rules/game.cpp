/*
 * Runs a game through a GameView: the constructor builds black's first move list, Start sets the
 * first search depth, DrawStart paints the opening board, and Play loops over turns. record_
 * carries the side to move, the square played and the hints flag. list_ holds the moves of
 * record_.colour as of the last rebuild, which the hints button and the dot wipes rely on.
 */
#include "game.h"

#include "messages.h"
#include "moves.h"
#include "screen_layout.h"

namespace flipora4 {

namespace {
const int OpeningDepth = 3;
const int EndgameDepth = 10;
const int EndgameFrom = 50;  // discs on the board beyond which the search goes deeper
}  // namespace

// Depth 3 with t = 52 becomes 10; with t = 58 it becomes 10, then 64 - 58 = 6.
int NextDepth(int depth, int t) {
    if (t > EndgameFrom) depth = EndgameDepth;
    if (t + depth > 64) depth = 64 - t;
    return depth;
}

// record_ starts with black to move, so list_ holds black's opening squares.
Game::Game(GameView& view) : view_(view), state_(InitialState()) { list_ = GenerateMoves(state_, record_); }

void Game::Start() {
    view_.Say(DepthPrompt);
    // Replaces the depth of 6 set by InitialState.
    state_.maxDepth = OpeningDepth;
}

void Game::DrawStart() {
    view_.BeginBatch();
    view_.DrawBoard();
    view_.FillIndicator(BlackDisc);
    view_.DrawDiscs(state_);
    view_.EndBatch();
}

void Game::SetSideToMove(char colour) {
    record_.colour = colour;
    list_ = GenerateMoves(state_, record_);
}

void Game::SayCounts() {
    view_.Say(CountsLine(state_.counts[static_cast<int>(state_.opp)], state_.counts[static_cast<int>(state_.me)],
                         state_.counts[2]));
}

void Game::PersonMove() {
    for (;;) {
        int px = 0, py = 0;
        view_.WaitPress(px, py);
        int x = 0, y = 0;
        const PressKind kind = ClassifyPress(px, py, x, y);
        if (kind == PressKind::HintsButton) {
            // Red dots when the hints come on, green when they go off.
            const bool wereShown = record_.hints != 0;
            record_.hints = wereShown ? 0 : 1;
            view_.BeginBatch();
            view_.DrawHints(list_, !wereShown);
            view_.EndBatch();
        } else if (kind == PressKind::Square) {
            record_.x = x;
            record_.y = y;
            // PlayMove changes nothing on an illegal square, so a bad press just waits for
            // another.
            if (PlayMove(state_, record_)) return;
        }
    }
}

void Game::ComputerMove() {
    // The search leaves its square in record_'s bestX and bestY.
    lastChoice_ = ChooseComputerSquare(context_, state_, record_);
    record_.x = record_.bestX;
    record_.y = record_.bestY;
    PlayMove(state_, record_);
}

void Game::Play() {
    for (;;) {
        SayCounts();
        if (record_.colour == state_.opp) PersonMove();
        else ComputerMove();

        // Uses the disc count after the move, so the deeper search starts from the next turn.
        state_.maxDepth = NextDepth(state_.maxDepth, state_.counts[2]);

        view_.BeginBatch();
        // Wipes the old dots with the mover's list before list_ is rebuilt for the other side.
        if (record_.hints) view_.DrawHints(list_, false);
        view_.DrawDiscs(state_);
        view_.EndBatch();

        const char moved = record_.colour;
        // If the opponent has no move the mover plays again; if the mover has none either, the
        // game ends.
        SetSideToMove(Opponent(moved));
        if (list_.count == 0) {
            SetSideToMove(moved);
            if (list_.count == 0) break;
            view_.Say(PlaysAgainLine(moved));
        }

        view_.BeginBatch();
        // New red dots for the side now to move.
        if (record_.hints) view_.DrawHints(list_, true);
        view_.FillIndicator(record_.colour);
        view_.EndBatch();
    }
    SayCounts();
    view_.Say(VerdictLine(state_.counts[static_cast<int>(state_.opp)], state_.counts[static_cast<int>(state_.me)]));
}

}  // namespace flipora4
