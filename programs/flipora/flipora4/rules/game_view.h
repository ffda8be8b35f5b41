// What the game needs from the screen and the console. The program draws
// with the library; tests record the calls.
#pragma once
#include <string>

#include "game_state.h"

namespace flipora4 {

class GameView {
public:
    virtual ~GameView() = default;
    // The green grid, the panel with its hints button and its labels.
    virtual void DrawBoard() = 0;
    virtual void DrawDiscs(const GameState& state) = 0;
    // Dots on the listed squares: red to show them, green to wipe them.
    virtual void DrawHints(const MoveList& list, bool shown) = 0;
    // The turn indicator in the colour of the side to move.
    virtual void FillIndicator(char colour) = 0;
    // Drawing between the two calls appears at once.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
    // Waits for a press of any mouse button.
    virtual void WaitPress(int& px, int& py) = 0;
    // Writes text on the console as it is.
    virtual void Say(const std::string& text) = 0;
};

}  // namespace flipora4
