// The flipora1 game: the board, the move rule and the turns of two people.
#pragma once
#include "board.h"
#include "game_view.h"

namespace flipora1 {

enum class TurnResult { Played, Passed, GameOver };

class Game {
public:
    explicit Game(GameView& view);

    // Empty board, the four starting discs, the labels and white's turn.
    void InitBoard();

    // Stores colour a on (x, y), draws its disc when draw is set, and shows
    // the other colour on the turn indicator.
    void SetDisc(int a, int x, int y, bool draw);
    // Whether a on (x, y) would bracket opponent discs; dir_OK tells in which
    // directions. (x, y) itself is not examined.
    bool TestDirections(int a, int x, int y, bool dir_OK[8]) const;
    // Turns the runs of the flagged directions, up to a's closing disc.
    void FlipDiscs(int a, int x, int y, const bool dir_OK[8], bool draw);
    // Plays a on (x, y) when the square is empty and brackets something;
    // otherwise writes the refusal on the console and changes nothing.
    bool PlayMove(int a, int x, int y);
    // A hint on every empty square where a may play.
    void GenerateMoves(int a);
    int CountDiscs(int a) const;
    // Number of empty squares where a may play.
    int Mobility(int a) const;
    // "Les blancs passent !" when white has no square, "Les noirs passent !"
    // when black has none, whoever is to move.
    void CheckPass();
    // The counts, and the result once neither side can move, in place of any
    // pass message.
    void ShowScores();
    // Neither side has a legal square: a full board, or a double pass.
    bool IsOver() const;

    // One turn of colour: hints, then presses until a move is played; a side
    // without a square passes. Ends with the hints wiped and the scores.
    TurnResult PlayTurn(int colour);
    // White and black in turn until neither can move; the result is then on
    // the screen.
    void TwoPlayerLoop();

    const Board& Position() const { return board_; }
    void SetPosition(const Board& board) { board_ = board; }

private:
    void EraseHints();

    GameView& view_;
    Board board_;
};

}  // namespace flipora1
