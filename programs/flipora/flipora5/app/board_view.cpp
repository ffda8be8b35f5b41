/*
 * Draws the game with the graphics library, turning rows and columns into pixel boxes from the
 * screen layout. A disc fills a 41-pixel circle set 5 pixels into its 50-pixel square. Empty
 * squares and hints share an 11-pixel dot set 20 pixels in, so a green dot drawn over a square
 * hides any red hint there. The board grid is drawn once and squares are redrawn on top of it; the
 * counts box is cleared before new numbers go in.
 */
#include "board_view.h"

#include <string>

#include <Vantor.h>

#include "game_object.h"
#include "messages.h"
#include "screen_layout.h"

using namespace flipora5;

void BoardView::DrawSquare(int row, int col, int contents) {
    if (contents == WhiteDisc) {
        FillEllipse(DiscBoxX(col), DiscBoxY(row), DiscSize, DiscSize, White);
    } else if (contents == BlackDisc) {
        FillEllipse(DiscBoxX(col), DiscBoxY(row), DiscSize, DiscSize, Black);
    } else {
        // An empty square gets a green dot at the same place and size as a hint, which is how a
        // redraw clears the hints left from the last turn.
        FillEllipse(DotBoxX(col), DotBoxY(row), DotSize, DotSize, Green);
    }
}

void BoardView::DrawHint(int row, int col) { FillEllipse(DotBoxX(col), DotBoxY(row), DotSize, DotSize, Red); }

void BoardView::DrawBoard() {
    FillRect(BoardLeft, BoardTop, BoardPixels, BoardPixels, Green);
    // k runs up to BoardSize inclusive because 8 squares need 9 lines, the last one at 50 + 8 * 50
    // = 450.
    for (int k = 0; k <= BoardSize; ++k) {
        // The same value serves as x for the vertical line and y for the horizontal one, which
        // only works because BoardLeft and BoardTop are both 50.
        const int at = BoardLeft + SquarePixels * k;
        DrawLine(at, BoardTop, at, BoardTop + BoardPixels, White, 2);
        DrawLine(BoardLeft, at, BoardLeft + BoardPixels, at, White, 2);
    }
    // Rows numbered down the left side, columns lettered along the top.
    for (int k = 0; k < BoardSize; ++k) {
        // Labels go at 70 + 50k, the dot offset of square k, so k = 2 puts '3' at y = 170 and 'c'
        // at x = 170, left of and above the board edge at 50.
        DrawString(25, 70 + 50 * k, std::string(1, static_cast<char>('1' + k)), Red);
        DrawString(70 + 50 * k, 25, std::string(1, static_cast<char>('a' + k)), Red);
    }
}

void BoardView::ShowLabels() {
    DrawString(PlayerLabelPlace.x, PlayerLabelPlace.y, PlayerLabel, Black);
    DrawString(WhiteLabelPlace.x, WhiteLabelPlace.y, WhiteLabel, Black);
    DrawString(BlackLabelPlace.x, BlackLabelPlace.y, BlackLabel, Black);
}

void BoardView::FillIndicator(int colour) {
    FillEllipse(IndicatorX, IndicatorY, IndicatorSize, IndicatorSize, colour == WhiteDisc ? White : Black);
}

void BoardView::RingIndicator() { DrawEllipse(IndicatorX, IndicatorY, IndicatorSize, IndicatorSize, Black, 2); }

void BoardView::ShowPass(int colour, bool shown) {
    DrawString(PassPlace.x, PassPlace.y, PassMessage(colour), shown ? Red : White);
}

void BoardView::ShowCounts(int whiteCount, int blackCount) {
    // The white box spans both count places (y 200 to 265), so a shorter number leaves no old
    // digit behind.
    FillRect(CountBoxX, CountBoxY, CountBoxW, CountBoxH, White);
    DrawString(WhiteCountPlace.x, WhiteCountPlace.y, std::to_string(whiteCount), Black);
    DrawString(BlackCountPlace.x, BlackCountPlace.y, std::to_string(blackCount), Black);
}

void BoardView::ShowResult(const char* text) { DrawString(ResultPlace.x, ResultPlace.y, text, Red); }

// Any press is accepted; the library's mouse call fills the pixel position, and Game maps it to a
// square.
void BoardView::WaitPress(int& x, int& y) { GetMouse(x, y); }
