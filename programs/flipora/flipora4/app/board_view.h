// The game drawn in the library's window: the green grid with its discs and
// hint dots, the panel with the turn indicator and the hints button; the
// console lines go to standard output.
#pragma once
#include "game_view.h"

class BoardView : public flipora4::GameView {
public:
    void DrawBoard() override;
    void DrawDiscs(const flipora4::GameState& state) override;
    void DrawHints(const flipora4::MoveList& list, bool shown) override;
    void FillIndicator(char colour) override;
    void BeginBatch() override;
    void EndBatch() override;
    void WaitPress(int& px, int& py) override;
    void Say(const std::string& text) override;
};
