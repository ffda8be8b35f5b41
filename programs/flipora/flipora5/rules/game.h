// The course of a flipora5 game: the person's clicks (black), the computer's
// answers (white), passes and the end.
#pragma once
#include "game_object.h"
#include "game_view.h"
#include "search.h"

namespace flipora5 {

class Game {
public:
    // Empty board and the starting weight tables.
    explicit Game(GameView& view);

    // The four starting discs on the drawn board, the labels and the indicator.
    void InitBoard();
    void RedrawBoard();
    void ShowHints(int colour);
    // Presses until one names a legal square of colour.
    void ReadHumanMove(int colour, int& row, int& col);
    void HumanTurn(int colour);
    void ComputerTurn(int colour);
    // The counts; the result once the board is full or nobody can move.
    void ShowScores();
    // Neither side has a square: a full board or a double pass.
    bool IsOver() const;
    // The person's and the computer's turns with the scores after each, until
    // neither side can move.
    void HumanVsComputerLoop();

    GameObject& Object() { return game_; }
    const int* Board() const { return game_.Board(); }
    void SetBoard(const int board[64]);
    const ComputerChoice& LastComputerChoice() const { return lastChoice_; }

private:
    void DrawSquare(int row, int col);

    GameView& view_;
    GameObject game_;
    ComputerChoice lastChoice_;
};

}  // namespace flipora5
