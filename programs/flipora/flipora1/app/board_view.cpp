/*
 * Draws flipora1 through the window library. DrawBoard paints the blue board and its grid, and
 * BoardView carries out each GameView call with fills, circles and text at the places set in
 * screen_layout.h. Anything is erased by painting it over in the board's blue, so hints, counts
 * and the result line are wiped before being drawn again. Refused presses are written to the
 * console, not to the window.
 */
#include "board_view.h"

#include <cstdio>
#include <string>

#include <Vantor.h>

#include "board.h"
#include "messages.h"
#include "screen_layout.h"

using namespace flipora1;

namespace {
// A white disc has a black rim, a black disc a white one.
const Color& Fill(int colour) { return colour == WhiteDisc ? White : Black; }
const Color& Rim(int colour) { return colour == WhiteDisc ? Black : White; }
}  // namespace

void DrawBoard() {
    // Nine lines each way (i = 0..8) at 0, 60, ..., 480 pixels bound the eight squares; the
    // horizontal lines are black and the vertical ones white.
    FillRect(0, 0, WindowWidth, WindowHeight, Blue);
    for (int i = 0; i <= BoardSize; ++i) {
        DrawLine(0, SquarePixels * i, BoardPixels, SquarePixels * i, Black, 2);
        DrawLine(SquarePixels * i, 0, SquarePixels * i, BoardPixels, White, 2);
    }
}

void BoardView::DrawDisc(int colour, int x, int y) {
    // Square (x, y) is centred at (60x + 30, 60y + 30); for example (3,4) is centred at (210,
    // 270).
    FillCircle(SquareCentre(x), SquareCentre(y), DiscRadius, Fill(colour));
    DrawCircle(SquareCentre(x), SquareCentre(y), DiscRadius, Rim(colour), 1);
}

void BoardView::DrawTurnIndicator(int colour) {
    FillCircle(IndicatorX, IndicatorY, IndicatorRadius, Fill(colour));
    DrawCircle(IndicatorX, IndicatorY, IndicatorRadius, Rim(colour), 1);
}

void BoardView::ShowPlayerLabel() { DrawString(PlayerLabelPlace.x, PlayerLabelPlace.y, PlayerLabel, White); }

void BoardView::ShowCountLabels() {
    DrawString(WhiteLabelPlace.x, WhiteLabelPlace.y, WhiteLabel, Cyan);
    DrawString(BlackLabelPlace.x, BlackLabelPlace.y, BlackLabel, Magenta);
}

void BoardView::DrawHint(int x, int y, int mover) {
    // Cyan rimmed with magenta for white, the reverse for black.
    const Color& fill = mover == WhiteDisc ? Cyan : Magenta;
    const Color& rim = mover == WhiteDisc ? Magenta : Cyan;
    FillCircle(SquareCentre(x), SquareCentre(y), HintRadius, fill);
    DrawCircle(SquareCentre(x), SquareCentre(y), HintRadius, rim, 1);
}

void BoardView::EraseHint(int x, int y) {
    FillCircle(SquareCentre(x), SquareCentre(y), HintRadius, Blue);
    // Fill and outline are both painted blue, matching the two calls that drew the hint.
    DrawCircle(SquareCentre(x), SquareCentre(y), HintRadius, Blue, 1);
}

void BoardView::ShowCounts(int whiteCount, int blackCount) {
    // Wiped first so that a shorter number, such as 9 after 10, leaves no old digit behind.
    FillRect(CountBoxX, CountBoxY, CountBoxW, CountBoxH, Blue);
    DrawString(WhiteCountPlace.x, WhiteCountPlace.y, std::to_string(whiteCount), Cyan);
    DrawString(BlackCountPlace.x, BlackCountPlace.y, std::to_string(blackCount), Magenta);
}

void BoardView::ShowMessage(const char* text) { DrawString(MessagePlace.x, MessagePlace.y, text, Red); }

void BoardView::ShowResult(const char* text) {
    FillRect(MessagePlace.x, MessagePlace.y, WindowWidth - MessagePlace.x, MessageLineHeight, Blue);
    ShowMessage(text);
}

void BoardView::RefusePress() {
    std::printf("%s\n", RefusedPress);
    // Flushed so the line shows at once while the program waits for the next press.
    std::fflush(stdout);
}

int BoardView::WaitPress(int& px, int& py) { return GetMouse(px, py); }
