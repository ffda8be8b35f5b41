// What the game needs from the screen and the console. The program draws
// with the library; tests record the calls.
#pragma once
#include "board.h"

namespace flipora3 {

class GameView {
public:
    virtual ~GameView() = default;
    // Every square on green, and the two count boxes empty.
    virtual void DrawBoard(const Board& board) = 0;
    virtual void ShowCounts(int whiteCount, int blackCount) = 0;
    // The two turn squares, the side to move's on blue.
    virtual void ShowTurn(int colour) = 0;
    virtual void ShowGameOver() = 0;
    // Asks for the number of players on the console and reads one whole
    // number (ReadIgnoredNumber), which nothing uses.
    virtual void AskPlayerCount() = 0;
    // Waits for a press of any mouse button.
    virtual void WaitPress(int& px, int& py) = 0;
};

}  // namespace flipora3
