// The game drawn in the library's window: 64-pixel squares with red-rimmed
// discs, the turn squares and the count boxes on the right.
#pragma once
#include "game_view.h"

class BoardView : public flipora3::GameView {
public:
    void DrawBoard(const flipora3::Board& board) override;
    void ShowCounts(int whiteCount, int blackCount) override;
    void ShowTurn(int colour) override;
    void ShowGameOver() override;
    void AskPlayerCount() override;
    void WaitPress(int& px, int& py) override;
};
