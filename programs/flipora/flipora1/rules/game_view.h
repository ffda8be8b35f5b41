// What the game needs from the screen and the console. The program draws
// with the library; tests record the calls.
#pragma once

namespace flipora1 {

class GameView {
public:
    virtual ~GameView() = default;
    // A disc of radius 27 with its outline at the square's centre.
    virtual void DrawDisc(int colour, int x, int y) = 0;
    // The disc beside "Joueur" that shows whose turn it is.
    virtual void DrawTurnIndicator(int colour) = 0;
    virtual void ShowPlayerLabel() = 0;
    virtual void ShowCountLabels() = 0;
    // A hint circle on a square where mover may play.
    virtual void DrawHint(int x, int y, int mover) = 0;
    // Paints a hint circle over in the board's blue.
    virtual void EraseHint(int x, int y) = 0;
    // Wipes the old counts and writes the new ones.
    virtual void ShowCounts(int whiteCount, int blackCount) = 0;
    // A pass message in red below the counts, written over what is there.
    virtual void ShowMessage(const char* text) = 0;
    // The result in the same place, on a line wiped first.
    virtual void ShowResult(const char* text) = 0;
    // The console line for a refused press.
    virtual void RefusePress() = 0;
    // Waits for a mouse button pressed on the board's window; returns the button.
    virtual int WaitPress(int& px, int& py) = 0;
};

}  // namespace flipora1
