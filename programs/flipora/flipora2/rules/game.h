// The course of a flipora2 game: turns of people and of the computer, passes,
// the end, and the menu's modes run one after another.
#pragma once
#include "game_object.h"
#include "game_view.h"
#include "screen_layout.h"
#include "search.h"

namespace flipora2 {

enum class TurnResult { Played, Passed, GameOver };

class Game {
public:
    explicit Game(GameView& view);

    // Empty board, starting weights.
    void InitGame();
    // Black on (4,4) and (5,5), white on (4,5) and (5,4).
    void PlaceStartingDiscs();

    // Stores colour on the square and draws its disc.
    void SetDisc(int row, int col, int colour);
    // Turns the disc on the square over (black becomes white, anything else black) and draws it.
    void FlipDiscs(int row, int col);

    // At the start of every turn: when neither side can play or the board is
    // full, shows the result and returns true.
    bool CheckGameEnd();

    TurnResult HumanTurn(int colour);
    TurnResult ComputerTurn(int colour, int moveNumber, int level);
    // Plays colour on (row, col): each closed run is turned disc by disc, then the disc is placed.
    void PlayComputerMove(int row, int col, int colour);

    // Runs the loops of the chosen mode; a mode whose loop runs out goes on
    // with the next mode's loop. True when the game came to its end.
    bool Play(MenuChoice mode);

    const GameObject& Position() const { return game_; }
    void SetPosition(const GameObject& position) { game_ = position; }
    const ComputerChoice& LastComputerChoice() const { return lastChoice_; }

private:
    void ShowScores();
    // Every turn of a loop is preceded by the scores; false when the game ended.
    bool HumanTurnWithScores(int colour);
    bool ComputerTurnWithScores(int colour, int moveNumber, int level);
    // Turns the runs a move on (row, col) closes, read on snapshot, then places the disc.
    bool PlayMove(const GameObject& snapshot, int row, int col, int colour);

    GameView& view_;
    GameObject game_;
    ComputerChoice lastChoice_;
};

}  // namespace flipora2
