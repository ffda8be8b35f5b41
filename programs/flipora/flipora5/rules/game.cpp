/*
 * Runs the game on the game object's board and the view. Each turn shows the hints, chooses
 * between a move and a pass, changes the board in place and redraws every square.
 * HumanVsComputerLoop alternates black and white turns, calling ShowScores and then IsOver after
 * each one. The view must draw the board grid before InitBoard paints the starting discs. The
 * computer's last choice is kept in lastChoice_ for later reading.
 */
#include "game.h"

#include "board_rules.h"
#include "messages.h"
#include "screen_layout.h"

namespace flipora5 {

// InitGameObject sets both the board and the two weight tables to their starting state.
Game::Game(GameView& view) : view_(view) { InitGameObject(game_); }

void Game::SetBoard(const int board[64]) {
    // Only the board part is copied; the weight tables keep any raises they already had.
    for (int i = 0; i < Squares; ++i) game_.Board()[i] = board[i];
}

void Game::DrawSquare(int row, int col) { view_.DrawSquare(row, col, game_.Board()[Index(row, col)]); }

void Game::InitBoard() {
    int* board = game_.Board();
    // Every square is cleared first so a second call starts a fresh board; the weight tables are
    // not reset here.
    for (int i = 0; i < Squares; ++i) board[i] = Empty;
    board[Index(3, 3)] = board[Index(4, 4)] = WhiteDisc;
    board[Index(3, 4)] = board[Index(4, 3)] = BlackDisc;
    RedrawBoard();
    view_.ShowLabels();
    view_.FillIndicator(BlackDisc);  // the person moves first
}

void Game::RedrawBoard() {
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) DrawSquare(row, col);
}

void Game::ShowHints(int colour) {
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            if (IsLegal(game_.Board(), row, col, colour)) view_.DrawHint(row, col);
}

void Game::ReadHumanMove(int colour, int& row, int& col) {
    for (;;) {
        int x = 0, y = 0;
        view_.WaitPress(x, y);
        // Presses off the board or on an illegal square are ignored, and the loop only returns on
        // a legal square for colour.
        if (SquareAtPixel(x, y, row, col) && IsLegal(game_.Board(), row, col, colour)) return;
    }
}

void Game::HumanTurn(int colour) {
    ShowHints(colour);
    const int w = CountDiscs(game_.Board(), WhiteDisc);
    const int b = CountDiscs(game_.Board(), BlackDisc);
    view_.RingIndicator();
    // Writing the opponent's pass message in white wipes it if it was shown on the previous turn.
    view_.ShowPass(Opponent(colour), false);
    if (HasMove(game_.Board(), colour) || w + b >= 64) {
        int row = 0, col = 0;
        ReadHumanMove(colour, row, col);
        // The disc is placed first; FlipDiscs then turns each run it brackets.
        game_.Board()[Index(row, col)] = colour;
        FlipDiscs(game_.Board(), row, col, colour);
        // The full redraw also paints green dots over the hints drawn at the start of the turn.
        RedrawBoard();
    } else {
        view_.ShowPass(colour, true);
    }
}

void Game::ComputerTurn(int colour) {
    ShowHints(colour);
    view_.ShowPass(Opponent(colour), false);
    view_.FillIndicator(BlackDisc);
    const int w = CountDiscs(game_.Board(), WhiteDisc);
    const int b = CountDiscs(game_.Board(), BlackDisc);
    if (HasMove(game_.Board(), colour) || w + b >= 64) {
        // When the search finds no square, the board is left unchanged but still redrawn, which
        // clears the hints.
        lastChoice_ = ChooseComputerSquare(game_);
        if (lastChoice_.found) {
            game_.Board()[Index(lastChoice_.row, lastChoice_.col)] = colour;
            FlipDiscs(game_.Board(), lastChoice_.row, lastChoice_.col, colour);
        }
        RedrawBoard();
    } else {
        view_.ShowPass(colour, true);
    }
}

bool Game::IsOver() const { return !HasMove(game_.Board(), WhiteDisc) && !HasMove(game_.Board(), BlackDisc); }

void Game::ShowScores() {
    const int w = CountDiscs(game_.Board(), WhiteDisc);
    const int b = CountDiscs(game_.Board(), BlackDisc);
    view_.ShowCounts(w, b);
    // ResultText compares the two counts; the result appears only once the board is full or
    // neither side can move.
    if (w + b >= 64 || IsOver()) view_.ShowResult(ResultText(w, b));
    view_.FillIndicator(WhiteDisc);
}

void Game::HumanVsComputerLoop() {
    // A full board leaves nobody a square, and so may a board with holes:
    // either way the result is shown once and no more turns are asked for.
    for (;;) {
        // Black always moves first in each round, and the game stops after whichever turn leaves
        // nobody a move.
        HumanTurn(BlackDisc);
        ShowScores();
        if (IsOver()) return;
        ComputerTurn(WhiteDisc);
        ShowScores();
        if (IsOver()) return;
    }
}

}  // namespace flipora5
