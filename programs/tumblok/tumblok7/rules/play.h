// The rules of a game: the falling piece, its keys and steps of fall, the
// rows it fills and the score, which sets the pace.
#pragma once
#include <functional>

#include "piece.h"
#include "well.h"

// Keys the game reacts to.
const int KeyMoveLeft = 316;
const int KeyMoveRight = 318;
const int KeyMoveDown = 319;
const int KeyTurnCounterClockwise = 66;  // B
const int KeyTurnClockwise = 78;         // N

// Key polls of 100 ms per step of fall: 10 below 600 points, 3 below 1100,
// 2 below 2000, then 1.
int PollsForScore(int score);
const int PollMs = 100;

// The bonus for several rows removed by one piece: 25, 50 or 75 for 2, 3 or 4.
int MultiRowBonus(int rows);

struct Play {
    Well well;
    Piece piece;
    int score = 0;
    // The piece has settled: keys leave it alone, and the next step brings a new one.
    bool settled = false;

    Play();

    // A new piece of shape k at the top of column x (not tested against the well).
    void NewPiece(int x, int k);

    // One key. Returns true when the piece moved, turned or settled. Once the
    // piece has settled no key acts.
    bool HandleKey(int key);

    // The step of fall: the piece goes down one row, or settles where it is.
    // Returns true when it has settled (now or by a key before).
    bool FallStep();

    // After the piece settles: the four rows of its box from the top down
    // (those in the well) are examined and full ones go, 50 points each, with
    // the bonus for several. examined is told after each row looked at.
    // Returns how many rows went.
    int ExamineRows(const std::function<void()>& examined = nullptr);

    // The game ends when a piece settles without leaving the top row.
    bool Over() const { return settled && piece.Place().y <= 0; }

private:
    // Moves the piece by a step when it fits; a step down that does not fit
    // settles it. Returns true when something changed.
    bool Move(Position step);
    bool Turn(const Piece& turned);
};
