// The game drawn in the library's window: the green board, the discs and red
// hint dots, the turn indicator, the counts and the messages on the right.
#pragma once
#include "game_view.h"

class BoardView : public flipora5::GameView {
public:
    void DrawSquare(int row, int col, int contents) override;
    void DrawHint(int row, int col) override;
    void DrawBoard() override;
    void ShowLabels() override;
    void FillIndicator(int colour) override;
    void RingIndicator() override;
    void ShowPass(int colour, bool shown) override;
    void ShowCounts(int whiteCount, int blackCount) override;
    void ShowResult(const char* text) override;
    void WaitPress(int& x, int& y) override;
};
