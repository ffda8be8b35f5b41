// The game drawn in the library's window: the board picture with its discs,
// the turn indicator, the scores and the messages on the right.
#pragma once
#include "game_view.h"

// The board picture and the fixed words on its right.
void DrawBoard();

class BoardView : public flipora2::GameView {
public:
    void ShowTurn(int colour) override;
    void DrawDisc(int row, int col, int colour) override;
    void ShowScores(int blackCount, int whiteCount) override;
    void ShowPass(int colour) override;
    void WipePass() override;
    void BeginBatch() override;
    void EndBatch() override;
    void ShowResult(int blackCount, int whiteCount) override;
    void WaitPress(int& x, int& y) override;
};
