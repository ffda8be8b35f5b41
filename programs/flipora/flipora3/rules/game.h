// The course of a flipora3 game: the person (white) clicks, the computer
// (black) searches, a side without a square passes, until neither can move.
#pragma once
#include "board.h"
#include "game_view.h"
#include "search.h"

namespace flipora3 {

enum class Side { Person, Computer, Nobody };

class Game {
public:
    explicit Game(GameView& view, int depth = SearchDepth);

    // Presses until one plays a legal square; every press begins a new turn
    // of the counter. Returns who moves next (Nobody: the game is over).
    Side HumanTurn();
    Side ComputerTurn();
    // Turns one after another, the person first, until the game is over.
    void Play();

    const Board& Position() const { return board_; }
    void SetPosition(const Board& board) { board_ = board; }
    int TurnCounter() const { return n_; }
    void SetTurnCounter(int n) { n_ = n; }
    const ComputerChoice& LastComputerChoice() const { return lastChoice_; }

private:
    void ShowPosition();

    GameView& view_;
    Board board_;
    int n_ = 0;
    int depth_;
    ComputerChoice lastChoice_;
};

}  // namespace flipora3
