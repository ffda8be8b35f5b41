// The end of a match: a full top row loses, a score above 50 wins.
#pragma once
#include <functional>
#include "board.h"

constexpr int WinningScore = 50;  // a score above this wins the match
constexpr int LastLevel = 3;      // the game ends after the victory at this level

// Shows a message to the player and waits until it has been seen.
using Announce = std::function<void(const char* message, int player)>;

// False, after announcing "PERDU....", when a blob or stone sits in the top row
// of the well (row 2); true while the player is still in play.
bool CheckLoss(const Board& board, int player, const Announce& announce);

// False, after raising the level and announcing "VICTOIRE", when the score is
// above 50; true otherwise.
bool CheckVictory(int score, int& level, int player, const Announce& announce);
