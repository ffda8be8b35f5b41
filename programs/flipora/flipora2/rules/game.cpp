/*
 * Runs a flipora2 game on a GameObject board and draws every change through the GameView. Each
 * turn shows the scores and checks for the end first. Then it either passes, or waits for a press
 * that makes a legal move, or asks the search for a square. A move's runs are found on a snapshot
 * taken before any disc turns; the discs are then turned one by one and the new disc is placed
 * last. Play chains the menu's modes in their MenuChoice order.
 */
#include "game.h"

#include "moves.h"

namespace flipora2 {

namespace {
// The computer-against-computer mode plays at the lowest level.
const int DemoLevel = 2;
const int FirstMoveNumber = 5;
const int LastMoveNumber = 60;
const int TwoPeopleRounds = 56;
}  // namespace

// The constructor already empties the board, so InitGame afterwards only resets it again.
Game::Game(GameView& view) : view_(view) { flipora2::InitGame(game_); }

void Game::InitGame() { flipora2::InitGame(game_); }

void Game::PlaceStartingDiscs() {
    SetDisc(4, 4, BlackDisc);
    SetDisc(5, 5, BlackDisc);
    SetDisc(5, 4, WhiteDisc);
    SetDisc(4, 5, WhiteDisc);
}

void Game::SetDisc(int row, int col, int colour) {
    game_.SetCell(row, col, colour);
    view_.DrawDisc(row, col, colour);
}

void Game::FlipDiscs(int row, int col) {
    // Anything that is not black, Empty included, becomes black.
    const int turned = game_.GetCell(row, col) == BlackDisc ? WhiteDisc : BlackDisc;
    game_.SetCell(row, col, turned);
    view_.DrawDisc(row, col, turned);
}

bool Game::CheckGameEnd() {
    const bool someoneCanPlay = Mobility(game_, BlackDisc) > 0 || Mobility(game_, WhiteDisc) > 0;
    if (someoneCanPlay && !IsBoardFull(game_)) return false;
    // The counts go black first, in the order ShowResult takes them.
    view_.ShowResult(CountDiscs(game_, BlackDisc), CountDiscs(game_, WhiteDisc));
    return true;
}

bool Game::PlayMove(const GameObject& snapshot, int row, int col, int colour) {
    // The runs are found on the snapshot, so turning one direction's discs on
    // the real board never changes another direction's test.
    FlipList flips;
    // When no run is closed the move is refused and nothing is drawn or stored.
    if (FindFlips(snapshot, row, col, colour, flips) == 0) return false;
    for (int i = 0; i < flips.count; ++i) FlipDiscs(flips.rows[i], flips.cols[i]);
    SetDisc(row, col, colour);
    return true;
}

TurnResult Game::HumanTurn(int colour) {
    if (CheckGameEnd()) return TurnResult::GameOver;
    view_.ShowTurn(colour);
    if (Mobility(game_, colour) == 0) {
        view_.ShowPass(colour);
        return TurnResult::Passed;
    }
    // One snapshot serves every retry, because a refused press changes nothing on the board.
    const GameObject snapshot = game_;
    for (;;) {
        int x = 0, y = 0;
        view_.WaitPress(x, y);
        // Any press, even a refused one, wipes a pass message left from an earlier turn.
        view_.WipePass();
        int row = 0, col = 0;
        const bool onBoard = SquareAtPixel(x, y, row, col);
        // The turned discs and the new disc are drawn in one batch; a press off the board still
        // opens and closes an empty batch.
        view_.BeginBatch();
        const bool played = onBoard && PlayMove(snapshot, row, col, colour);
        view_.EndBatch();
        if (played) return TurnResult::Played;
    }
}

TurnResult Game::ComputerTurn(int colour, int moveNumber, int level) {
    if (CheckGameEnd()) return TurnResult::GameOver;
    if (Mobility(game_, colour) == 0) {
        view_.ShowPass(colour);
        return TurnResult::Passed;
    }
    // The chosen square is kept in lastChoice_, which LastComputerChoice returns later; the view
    // is handed to the search.
    ChooseComputerSquare(game_, colour, moveNumber, level, &view_, lastChoice_);
    PlayComputerMove(lastChoice_.row, lastChoice_.col, colour);
    return TurnResult::Played;
}

void Game::PlayComputerMove(int row, int col, int colour) {
    const GameObject snapshot = game_;
    PlayMove(snapshot, row, col, colour);
}

void Game::ShowScores() { view_.ShowScores(CountDiscs(game_, BlackDisc), CountDiscs(game_, WhiteDisc)); }

bool Game::HumanTurnWithScores(int colour) {
    ShowScores();
    return HumanTurn(colour) != TurnResult::GameOver;
}

bool Game::ComputerTurnWithScores(int colour, int moveNumber, int level) {
    ShowScores();
    return ComputerTurn(colour, moveNumber, level) != TurnResult::GameOver;
}

bool Game::Play(MenuChoice mode) {
    // Each mode's loop is long enough for a whole game; should one run out,
    // the game goes on under the next mode's loop rather than stop unfinished.
    if (mode <= MenuComputerAgainstComputer) {
        // Rounds 5 to 60 give 56 rounds; both sides get the same move number r within a round.
        for (int r = FirstMoveNumber; r <= LastMoveNumber; ++r) {
            if (!ComputerTurnWithScores(BlackDisc, r, DemoLevel)) return true;
            if (!ComputerTurnWithScores(WhiteDisc, r, DemoLevel)) return true;
        }
    }
    if (mode <= MenuTwoPeople) {
        for (int i = 0; i < TwoPeopleRounds; ++i) {
            if (!HumanTurnWithScores(BlackDisc)) return true;
            if (!HumanTurnWithScores(WhiteDisc)) return true;
        }
    }
    const MenuChoice levelModes[3] = {MenuComputerLevel2, MenuComputerLevel4, MenuComputerLevel5};
    const int levels[3] = {2, 4, 5};
    for (int i = 0; i < 3; ++i) {
        // Level loops below the chosen mode are skipped; the chosen level's loop and any higher
        // ones run in turn.
        if (mode > levelModes[i]) continue;
        for (int r = FirstMoveNumber; r <= LastMoveNumber; ++r) {
            if (!HumanTurnWithScores(BlackDisc)) return true;
            if (!ComputerTurnWithScores(WhiteDisc, r, levels[i])) return true;
        }
    }
    // False only when every loop that ran was used up before the game ended.
    return false;
}

}  // namespace flipora2
