// The keys of the two players, as the window toolkit numbers them.
#pragma once

constexpr int CodeLeftArrow = 316;   // player 1: column - 1
constexpr int CodeUpArrow = 317;     // player 1: turn
constexpr int CodeRightArrow = 318;  // player 1: column + 1
constexpr int CodeDownArrow = 319;   // player 1: drop
constexpr int CodeF1 = 342;          // player 2: turn
constexpr int CodeF2 = 343;          // player 2: drop
constexpr int CodeF3 = 344;          // player 2: column - 1
constexpr int CodeF4 = 345;          // player 2: column + 1

enum class PairMove { None, Left, Right, Turn, Drop };

// What the key does for the player (None when the key is not one of theirs).
PairMove MoveOfKey(int key, int player);
