// The course of a flipora4 game: the person (black) clicks, the computer
// (white) searches; a side without a square passes with a console line; the
// game ends when neither side can move.
#pragma once
#include "game_state.h"
#include "game_view.h"
#include "search.h"

namespace flipora4 {

// The search depth after a move that leaves t discs: ten past fifty discs,
// never past the last empty square.
int NextDepth(int depth, int t);

class Game {
public:
    explicit Game(GameView& view);

    // The console prompt, and the depth of the first searches.
    void Start();
    // The board, the black indicator and the four discs, all at once.
    void DrawStart();
    // Turns until neither side can move, then the counts and the verdict.
    void Play();

    GameState& State() { return state_; }
    MoveRecord& Record() { return record_; }
    // Sets the side to move and builds its list.
    void SetSideToMove(char colour);
    const SearchContext& Context() const { return context_; }
    const ComputerChoice& LastComputerChoice() const { return lastChoice_; }

private:
    void PersonMove();
    void ComputerMove();
    void SayCounts();

    GameView& view_;
    GameState state_;
    MoveRecord record_;
    MoveList list_;
    SearchContext context_;
    ComputerChoice lastChoice_;
};

}  // namespace flipora4
