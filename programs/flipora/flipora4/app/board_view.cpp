/*
 * Implements GameView in the drawing library's window. The board is a 400-pixel green square from
 * (50, 50), cut into 50-pixel cells, and the panel spans x 500 to 700 beside it. Discs, dots and
 * the turn indicator take their boxes from the layout header, and console text goes straight to
 * standard output.
 */
#include "board_view.h"

#include <cstdio>

#include <Vantor.h>

#include "messages.h"
#include "screen_layout.h"

using namespace flipora4;

namespace {
// DrawDiscs skips Empty squares before calling this, so only the two disc colours reach it.
const Color& DiscColour(char colour) { return colour == WhiteDisc ? White : Black; }
}  // namespace

void BoardView::DrawBoard() {
    FillRect(50, 50, 400, 400, Green);
    // Nine lines each way, at 50, 100, ..., 450, bound the eight cells; i = 1 and i = 9 are the
    // board's outer edges.
    for (int i = 1; i <= 9; ++i) {
        DrawLine(50 * i, 50, 50 * i, 450, Black, 1);
        DrawLine(50, 50 * i, 450, 50 * i, Black, 1);
    }
    // The panel, its hints button (red half and cyan half) and its outline.
    FillRect(500, 50, 200, 400, Green);
    // The hints button is the panel's bottom 50 pixels, split at x 600; the two lines after the
    // outline separate it from the panel and divide its halves.
    FillRect(500, 400, 100, 50, Red);
    FillRect(600, 400, 100, 50, Cyan);
    DrawLine(500, 50, 500, 450, Black, 1);
    DrawLine(500, 450, 700, 450, Black, 1);
    DrawLine(700, 450, 700, 50, Black, 1);
    DrawLine(700, 50, 500, 50, Black, 1);
    DrawLine(500, 400, 700, 400, Black, 1);
    DrawLine(600, 400, 600, 450, Black, 1);
    DrawString(583, 100, PlayerLabel, Blue);
    DrawString(566, 350, ComputerLabel, Blue);
    DrawString(525, 425, HintsLabel, Blue);
}

void BoardView::DrawDiscs(const GameState& state) {
    // An empty square is left as the green DrawBoard painted, so this only adds discs; turned
    // discs are simply painted over in their new colour.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (state.At(x, y) != Empty) FillEllipse(DiscBox(x), DiscBox(y), DiscSize, DiscSize, DiscColour(state.At(x, y)));
}

void BoardView::DrawHints(const MoveList& list, bool shown) {
    // Wiping paints the same dots in the board green, so it must get the list the red dots were
    // drawn from.
    for (int i = 0; i < list.count; ++i)
        FillEllipse(DotBox(list.squares[i].x), DotBox(list.squares[i].y), DotSize, DotSize, shown ? Red : Green);
}

void BoardView::FillIndicator(char colour) {
    FillEllipse(IndicatorX, IndicatorY, IndicatorSize, IndicatorSize, DiscColour(colour));
}

// Game calls BeginBatch and EndBatch in pairs around each group of drawing.
void BoardView::BeginBatch() { NoRefreshBegin(); }

void BoardView::EndBatch() { NoRefreshPop(); }

void BoardView::WaitPress(int& px, int& py) { GetMouse(px, py); }

void BoardView::Say(const std::string& text) {
    // The flush makes text without an end of line, such as the depth prompt, appear at once.
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}
