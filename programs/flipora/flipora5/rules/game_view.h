// What the game needs from the screen. The program draws with the library;
// tests record the calls.
#pragma once

namespace flipora5 {

class GameView {
public:
    virtual ~GameView() = default;
    // A square as it stands: a white or a black disc, or for an empty square
    // a green dot that covers any hint.
    virtual void DrawSquare(int row, int col, int contents) = 0;
    // A red dot on a square where the side to move may play.
    virtual void DrawHint(int row, int col) = 0;
    // The green board with its white lines, row numbers and column letters.
    virtual void DrawBoard() = 0;
    // "Joueur" above the indicator, "Blancs :" and "Noirs  :" before the counts.
    virtual void ShowLabels() = 0;
    // The turn indicator filled in a colour (1 white, 2 black).
    virtual void FillIndicator(int colour) = 0;
    // A black ring around the indicator: the person's turn.
    virtual void RingIndicator() = 0;
    // colour's pass message, in red when shown, in white to wipe it.
    virtual void ShowPass(int colour, bool shown) = 0;
    virtual void ShowCounts(int whiteCount, int blackCount) = 0;
    virtual void ShowResult(const char* text) = 0;
    // Waits for a mouse press of any button in the window.
    virtual void WaitPress(int& x, int& y) = 0;
};

}  // namespace flipora5
