/*
 * Runs a game as alternating turns. Play starts with the person and then follows the Side that
 * each turn returns until it is Nobody. Every turn increments the shared counter n_ and marks the
 * mover on the view. After a move, the board and counts are redrawn. The other side plays next if
 * it can move, else the same side again, else the game ends.
 */
#include "game.h"

#include "moves.h"
#include "screen_layout.h"

namespace flipora3 {

Game::Game(GameView& view, int depth) : view_(view), board_(StartingBoard()), depth_(depth) {}

void Game::ShowPosition() {
    view_.DrawBoard(board_);
    view_.ShowCounts(CountDiscs(board_, WhiteDisc), CountDiscs(board_, BlackDisc));
}

Side Game::HumanTurn() {
    // A refused press starts the person's turn over: the counter grows at
    // each one, as at each turn.
    for (;;) {
        ++n_;
        view_.ShowTurn(WhiteDisc);
        int px = 0, py = 0;
        view_.WaitPress(px, py);
        int x = 0, y = 0;
        if (SquareAtPixel(px, py, x, y) && IsLegal(board_, x, y, WhiteDisc)) {
            PlayMove(board_, x, y, WhiteDisc);
            ShowPosition();
            break;
        }
    }
    if (HasMove(board_, BlackDisc)) return Side::Computer;
    if (HasMove(board_, WhiteDisc)) return Side::Person;
    view_.ShowGameOver();
    return Side::Nobody;
}

Side Game::ComputerTurn() {
    ++n_;
    view_.ShowTurn(BlackDisc);
    // The whole choice is kept for LastComputerChoice, and its result board replaces the game's
    // board.
    lastChoice_ = ChooseComputerMove(board_, n_, depth_);
    board_ = lastChoice_.result;
    ShowPosition();
    if (HasMove(board_, WhiteDisc)) return Side::Person;
    if (HasMove(board_, BlackDisc)) return Side::Computer;
    view_.ShowGameOver();
    // Only the end reached on the computer's turn asks the player-count question.
    view_.AskPlayerCount();
    return Side::Nobody;
}

void Game::Play() {
    Side next = Side::Person;
    while (next != Side::Nobody) next = next == Side::Person ? HumanTurn() : ComputerTurn();
}

}  // namespace flipora3
