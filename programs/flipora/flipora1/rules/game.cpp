/*
 * Runs a two-player disc-flipping game on a Board and reports every visible change through the
 * GameView it holds by reference. A move goes from PlayTurn to PlayMove, which checks the square
 * with TestDirections and then calls SetDisc and FlipDiscs. FlipDiscs walks the dir_OK flags that
 * TestDirections filled, so both must see the same colour, square and board. Hints, pass messages
 * and scores are worked out again from the board on each call rather than stored. TwoPlayerLoop
 * alternates white and black until a turn reports GameOver.
 */
#include "game.h"

#include <cassert>

#include "messages.h"
#include "screen_layout.h"

namespace flipora1 {

// Without this the cells would hold indeterminate values until InitBoard or SetPosition.
Game::Game(GameView& view) : view_(view) {
    for (auto& column : board_.cells)
        for (int& cell : column) cell = VIDE;
}

void Game::InitBoard() {
    for (auto& column : board_.cells)
        for (int& cell : column) cell = VIDE;
    // Each SetDisc also shows the other colour on the indicator; the explicit call below sets it
    // to white whatever order these four come in.
    SetDisc(WhiteDisc, 3, 3, true);
    SetDisc(WhiteDisc, 4, 4, true);
    SetDisc(BlackDisc, 3, 4, true);
    SetDisc(BlackDisc, 4, 3, true);
    view_.ShowPlayerLabel();
    view_.DrawTurnIndicator(WhiteDisc);  // white moves first
    view_.ShowCountLabels();
}

void Game::SetDisc(int a, int x, int y, bool draw) {
    assert(a!=VIDE);
    board_.cells[x][y] = a;
    if (draw) view_.DrawDisc(a, x, y);
    // Runs once for every placed and every flipped disc, so after a move the indicator shows the
    // mover's opponent.
    view_.DrawTurnIndicator(Opponent(a));
}

bool Game::TestDirections(int a, int x, int y, bool dir_OK[8]) const {
    assert(a!=VIDE);
    const int opp = Opponent(a);
    bool any = false;
    for (int d = 0; d < 8; ++d) {
        dir_OK[d] = false;
        const Point step = Directions[d];
        const Point next = Point(x, y) + step;
        // Only a direction whose first neighbour is an opponent disc can bracket anything.
        if (!IsOnBoard(next.x, next.y) || board_.cells[next.x][next.y] != opp) continue;
        // Six steps are enough: from an edge square, at most six opponent discs fit before a
        // closing disc on the far edge at step 7.
        for (int i = 1; i <= 6; ++i) {
            const Point s = Point(x, y) + step * i;
            if (!IsOnBoard(s.x, s.y) || board_.cells[s.x][s.y] == VIDE) break;
            if (board_.cells[s.x][s.y] == opp) {
                // Behind each opponent disc, a's own disc closes the run. For example, with a
                // placed at (2,3), step (1,0), opponents at (3,3) and (4,3) and a's disc at (5,3),
                // the direction is flagged at i = 2.
                const Point after = Point(x, y) + step * (i + 1);
                if (IsOnBoard(after.x, after.y) && board_.cells[after.x][after.y] == a) {
                    dir_OK[d] = true;
                    any = true;
                    break;
                }
            }
        }
    }
    return any;
}

void Game::FlipDiscs(int a, int x, int y, const bool dir_OK[8], bool draw) {
    assert(a!=VIDE);
    const int opp = Opponent(a);
    for (int d = 0; d < 8; ++d) {
        if (!dir_OK[d]) continue;
        // A flagged run always ends on a's closing disc inside the board.
        for (int j = 1;; ++j) {
            const Point s = Point(x, y) + Directions[d] * j;
            // Each flipped disc goes through SetDisc, so it is drawn again and the indicator is
            // updated.
            if (!IsOnBoard(s.x, s.y) || board_.cells[s.x][s.y] != opp) break;
            SetDisc(a, s.x, s.y, draw);
        }
    }
}

bool Game::PlayMove(int a, int x, int y) {
    bool dir_OK[8];
    // A square off the board is refused before any rule reads it.
    if (IsOnBoard(x, y) && board_.cells[x][y] == VIDE && TestDirections(a, x, y, dir_OK)) {
        SetDisc(a, x, y, true);
        // FlipDiscs never reads (x, y), so storing the new disc first only sets the drawing order:
        // the placed disc appears before the flipped ones.
        FlipDiscs(a, x, y, dir_OK, true);
        return true;
    }
    view_.RefusePress();
    return false;
}

void Game::GenerateMoves(int a) {
    bool dir_OK[8];
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y)
            if (board_.cells[x][y] == VIDE && TestDirections(a, x, y, dir_OK)) view_.DrawHint(x, y, a);
}

int Game::CountDiscs(int a) const {
    int n = 0;
    for (const auto& column : board_.cells)
        for (int cell : column)
            if (cell == a) ++n;
    return n;
}

int Game::Mobility(int a) const {
    bool dir_OK[8];
    int n = 0;
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y)
            if (board_.cells[x][y] == VIDE && TestDirections(a, x, y, dir_OK)) ++n;
    return n;
}

void Game::CheckPass() {
    const int white = Mobility(WhiteDisc);
    const int black = Mobility(BlackDisc);
    if (white == 0) view_.ShowMessage(WhitePasses);
    if (black == 0) view_.ShowMessage(BlackPasses);
}

bool Game::IsOver() const { return Mobility(WhiteDisc) == 0 && Mobility(BlackDisc) == 0; }

void Game::ShowScores() {
    const int w = CountDiscs(WhiteDisc);
    const int b = CountDiscs(BlackDisc);
    view_.ShowCounts(w, b);
    // A full board leaves nobody a square; so may a board with holes.
    if (w + b >= 64 || IsOver()) view_.ShowResult(ResultText(w, b));
}

void Game::EraseHints() {
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y)
            if (board_.cells[x][y] == VIDE) view_.EraseHint(x, y);
}

TurnResult Game::PlayTurn(int colour) {
    // The result is already shown by the last move's scores; a pass message
    // must not be written over it.
    if (IsOver()) return TurnResult::GameOver;
    bool played = false;
    for (;;) {
        GenerateMoves(colour);
        CheckPass();
        // Tested after the hints and pass messages are shown, so a side with no square gets its
        // message and then passes without waiting for a press.
        if (Mobility(colour) == 0) break;
        int px = 0, py = 0;
        // Repeats the loop, which draws the hints and runs the pass check again before the next
        // wait.
        if (view_.WaitPress(px, py) != 1) continue;  // only the left button plays
        int x = 0, y = 0;
        if (!SquareAtPixel(px, py, x, y)) {
            view_.RefusePress();
            continue;
        }
        if (PlayMove(colour, x, y)) {
            played = true;
            break;
        }
    }
    // Reached after a move or a pass: every empty square is painted over, hinted or not, before
    // the scores are written.
    EraseHints();
    ShowScores();
    return played ? TurnResult::Played : TurnResult::Passed;
}

void Game::TwoPlayerLoop() {
    for (;;) {
        // White moves first in each round. A Passed turn simply hands over, and the loop ends only
        // when a turn finds that neither side can move.
        if (PlayTurn(WhiteDisc) == TurnResult::GameOver) return;
        if (PlayTurn(BlackDisc) == TurnResult::GameOver) return;
    }
}

}  // namespace flipora1
