#include "game_state.h"

namespace flipora4 {

const Point Directions[8] = {
    Point(-1, 1), Point(0, 1), Point(1, 1), Point(1, 0), Point(1, -1), Point(0, -1), Point(-1, -1), Point(-1, 0),
};

// Builds the four-disc start with counts to match: two discs each, four in all, white the computer
// and black the person.
GameState InitialState() {
    GameState s;
    for (char& c : s.board) c = Empty;
    s.Set(4, 4, WhiteDisc);
    s.Set(5, 5, WhiteDisc);
    s.Set(5, 4, BlackDisc);
    s.Set(4, 5, BlackDisc);
    s.me = WhiteDisc;
    s.opp = BlackDisc;
    s.counts[0] = 2;
    s.counts[1] = 2;
    s.counts[2] = 4;
    s.maxDepth = 6;
    return s;
}

}  // namespace flipora4
