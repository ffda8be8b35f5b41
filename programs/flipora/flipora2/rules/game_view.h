// What the course of the game needs from the screen. The program draws with
// the library; tests record the calls.
#pragma once
#include "search.h"

namespace flipora2 {

class GameView : public TurnIndicator {
public:
    // The disc picture of colour on the square.
    virtual void DrawDisc(int row, int col, int colour) = 0;
    virtual void ShowScores(int blackCount, int whiteCount) = 0;
    // "Les noirs / ont passé" or "Les blancs / ont passé".
    virtual void ShowPass(int colour) = 0;
    // Writes both pass messages over in white: whatever was shown disappears.
    virtual void WipePass() = 0;
    // Drawing between the two calls appears at once (a whole move at a time).
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
    virtual void ShowResult(int blackCount, int whiteCount) = 0;
    // Waits for a press of any button in the window.
    virtual void WaitPress(int& x, int& y) = 0;
};

}  // namespace flipora2
