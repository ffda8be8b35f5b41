/*
 * Draws a flipora2 game in the library's window: the board picture, the discs, the turn indicator,
 * the score boxes, and the pass and result messages. A picture file is tried first, and the
 * matching plain drawing is used when ShowPicture returns false. A message is erased by writing
 * the same text in white at the same place. BeginBatch and EndBatch wrap the library's no-refresh
 * begin and pop, so each begin needs a matching end.
 */
#include "board_view.h"

#include <string>

#include <Vantor.h>

#include "messages.h"
#include "pictures.h"
#include "plain_drawings.h"
#include "screen_layout.h"

using namespace flipora2;

namespace {
void Write(const TextPlace& place, const char* text, const Color& colour) {
    DrawString(place.x, place.y, text, colour);
}

// The box is filled white before writing, so a shorter number such as 9 after 10 leaves no old
// digit behind.
void ShowCount(const TextPlace& place, int count) {
    FillRect(place.x, place.y, CountBoxSize, CountBoxSize, White);
    Write(place, std::to_string(count).c_str(), Black);
}
}  // namespace

// The whole window is whitened first, so the white rewriting used to erase messages matches the
// background.
void DrawBoard() {
    FillRect(0, 0, WindowWidth, WindowHeight, White);
    if (!ShowPicture("damier2.gif", 0, 0)) DrawPlainBoard();
    Write(PlayerLabelPlace, PlayerLabel, Black);
    Write(BlackLabelPlace, BlackLabel, Black);
    Write(WhiteLabelPlace, WhiteLabel, Black);
}

// A white disc gets a one-pixel black outline so it shows against the white window; any colour
// other than BlackDisc is drawn white.
void BoardView::ShowTurn(int colour) {
    if (colour == BlackDisc) {
        FillEllipse(TurnIndicatorX, TurnIndicatorY, TurnIndicatorSize, TurnIndicatorSize, Black);
    } else {
        FillEllipse(TurnIndicatorX, TurnIndicatorY, TurnIndicatorSize, TurnIndicatorSize, White);
        DrawEllipse(TurnIndicatorX, TurnIndicatorY, TurnIndicatorSize, TurnIndicatorSize, Black, 1);
    }
}

// DiscLeft takes the column and DiscTop the row; the plain disc uses the same corner as the
// picture.
void BoardView::DrawDisc(int row, int col, int colour) {
    const char* file = colour == BlackDisc ? "noir2.bmp" : "blanc2.bmp";
    if (!ShowPicture(file, DiscLeft(col), DiscTop(row))) DrawPlainDisc(DiscLeft(col), DiscTop(row), colour);
}

void BoardView::ShowScores(int blackCount, int whiteCount) {
    ShowCount(BlackCountPlace, blackCount);
    ShowCount(WhiteCountPlace, whiteCount);
}

void BoardView::ShowPass(int colour) {
    Write(PassFirstLinePlace, SideName(colour), Black);
    Write(PassSecondLinePlace, PassedWords, Black);
}

void BoardView::WipePass() {
    // Both messages are written over in white, whichever was shown.
    Write(PassFirstLinePlace, SideName(WhiteDisc), White);
    Write(PassSecondLinePlace, PassedWords, White);
    Write(PassFirstLinePlace, SideName(BlackDisc), White);
    Write(PassSecondLinePlace, PassedWords, White);
}

void BoardView::BeginBatch() { NoRefreshBegin(); }

void BoardView::EndBatch() { NoRefreshPop(); }

// The second line is optional; when secondLine is null only the first line is written.
void BoardView::ShowResult(int blackCount, int whiteCount) {
    const ResultMessage result = ResultFor(blackCount, whiteCount);
    Write(ResultFirstLinePlace, result.firstLine, Black);
    if (result.secondLine) Write(ResultSecondLinePlace, result.secondLine, Black);
}

void BoardView::WaitPress(int& x, int& y) { GetMouse(x, y); }
