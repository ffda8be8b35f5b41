// The state of a flipora4 game: a small value that the computer's search
// copies freely. Squares (x, y) run 1..8, x the column from the left, y the
// row from the top.
#pragma once

namespace flipora4 {

// Square contents.
const char WhiteDisc = 0;  // the computer
const char BlackDisc = 1;  // the person
const char Empty = 2;

inline char Opponent(char colour) { return static_cast<char>(~colour & 1); }

struct Point {
    int x, y;
    Point() {}
    Point(int px, int py) : x(px), y(py) {}
};

// The eight steps in the order the rules walk them.
extern const Point Directions[8];

struct GameState {
    char board[64];  // square (x, y) at 8 (y - 1) + (x - 1)
    char me;         // the computer's colour
    char opp;        // the person's colour
    int counts[3];   // white discs, black discs, all discs
    int maxDepth;    // how many moves the search looks ahead

    char At(int x, int y) const { return board[8 * (y - 1) + (x - 1)]; }
    void Set(int x, int y, char c) { board[8 * (y - 1) + (x - 1)] = c; }
};

// White on (4,4) and (5,5), black on (5,4) and (4,5); depth 6 until the game sets it.
GameState InitialState();

struct MoveRecord {
    int x = 0, y = 0;          // the square to play
    int bestX = 0, bestY = 0;  // the search's answer
    char colour = BlackDisc;   // the side to move
    char hints = 0;            // 1 while the hints are shown
};

// Every legal square of one colour, columns left to right, each top to
// bottom. Up to 60 squares can be empty, so the list has room for all.
struct MoveList {
    Point squares[64];
    int count = 0;
};

}  // namespace flipora4
