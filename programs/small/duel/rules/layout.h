// The players and the four discs of a game, drawn from the random numbers.
#pragma once
#include <array>
#include <functional>

#include "physics.h"

using RandomSource = std::function<int()>;  // whole numbers from 0 to 32767

const int DuelWindowSize = 512;
const int DiscCount = 4;
using Discs = std::array<Body, DiscCount>;

// The two players: left and right, with a zone of radius 100 that keeps the discs away.
Body Player(int index);

// a + number / 32767 * (b - a): from a to b.
double Uniform(const RandomSource& random, double a, double b);

// A blue disc anywhere in the window, radius 5 to 15, mass 0.05 per unit of radius.
Body RandomBody(const RandomSource& random);

// Disc 0 is the big yellow one in the middle; each disc is drawn again while
// it touches a player's zone or an earlier disc.
Discs MakeDiscs(const RandomSource& random);
