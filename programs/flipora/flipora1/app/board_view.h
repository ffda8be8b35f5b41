// The game drawn in the library's window: the blue board, the discs, the
// hints, the turn indicator and the counts on the right.
#pragma once
#include "game_view.h"

// The blue board with its black rows and white columns.
void DrawBoard();

class BoardView : public flipora1::GameView {
public:
    void DrawDisc(int colour, int x, int y) override;
    void DrawTurnIndicator(int colour) override;
    void ShowPlayerLabel() override;
    void ShowCountLabels() override;
    void DrawHint(int x, int y, int mover) override;
    void EraseHint(int x, int y) override;
    void ShowCounts(int whiteCount, int blackCount) override;
    void ShowMessage(const char* text) override;
    void ShowResult(const char* text) override;
    void RefusePress() override;
    int WaitPress(int& px, int& py) override;
};
