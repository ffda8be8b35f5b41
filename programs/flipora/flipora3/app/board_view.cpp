/*
 * Draws the flipora3 game for the Game's view interface in the Vantor window. The board is drawn
 * as 64-pixel squares, with the two count boxes and turn squares to the right of the board, and
 * the counts and end text as strings. The player-count question goes to the console, and presses
 * come straight from the library's mouse call.
 */
#include "board_view.h"

#include <iostream>
#include <string>

#include <Vantor.h>

#include "ignored_number.h"
#include "messages.h"
#include "screen_layout.h"

using namespace flipora3;

namespace {

// A square (in board squares, also beside the board) on its background,
// with a disc for contents 1 (white) or 2 (black).
void DrawSquare(int contents, int x, int y, const Color& background) {
    // A black fill with the background inset by one pixel on every side leaves a one-pixel black
    // rim around each square.
    FillRect(SquarePixels * x, SquarePixels * y, SquarePixels, SquarePixels, Black);
    FillRect(SquarePixels * x + 1, SquarePixels * y + 1, SquarePixels - 2, SquarePixels - 2, background);
    if (contents == WhiteDisc || contents == BlackDisc) {
        // The disc is 51 pixels wide and starts 7 pixels in; its 2-pixel red outline is drawn over
        // the fill.
        FillEllipse(SquarePixels * x + 7, SquarePixels * y + 7, 51, 51, contents == WhiteDisc ? White : Black);
        DrawEllipse(SquarePixels * x + 7, SquarePixels * y + 7, 51, 51, Red, 2);
    }
}

void DrawCountBox(int left) {
    FillRect(left, 256, 64, 64, Black);
    FillRect(left + 1, 257, 62, 62, Green);
}

}  // namespace

// x runs over columns and y over rows, as Index(x, y) expects; the boxes at 576 and 640 are
// squares 9 and 10 across.
void BoardView::DrawBoard(const Board& board) {
    for (int x = 0; x < BoardSize; ++x)
        for (int y = 0; y < BoardSize; ++y) DrawSquare(board[Index(x, y)], x, y, Green);
    DrawCountBox(576);
    DrawCountBox(640);
}

void BoardView::ShowCounts(int whiteCount, int blackCount) {
    DrawString(WhiteCountPlace.x, WhiteCountPlace.y, std::to_string(whiteCount), Black);
    DrawString(BlackCountPlace.x, BlackCountPlace.y, std::to_string(blackCount), Black);
}

// Both turn squares are redrawn each time, so the side that moved before goes back to green.
void BoardView::ShowTurn(int colour) {
    DrawSquare(WhiteDisc, WhiteTurnSquareX, TurnSquareY, colour == WhiteDisc ? Blue : Green);
    DrawSquare(BlackDisc, BlackTurnSquareX, TurnSquareY, colour == BlackDisc ? Blue : Green);
}

void BoardView::ShowGameOver() { DrawString(GameOverPlace.x, GameOverPlace.y, GameOverText, Black); }

void BoardView::AskPlayerCount() {
    std::cout << PlayerCountQuestion << std::endl;
    ReadIgnoredNumber(std::cin);
}

void BoardView::WaitPress(int& px, int& py) { GetMouse(px, py); }
