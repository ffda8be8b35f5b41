// Vantor: random numbers that are the same on every machine.
//
// RandomNumber() gives a whole number from 0 to RANDOM_MAX (32767). The same seed
// always gives the same sequence, whatever the computer, so a game started with
// SeedRandom(42) plays the same way everywhere. Seed with SeedRandom(time(0))
// for a new sequence at each run.
#pragma once

const int RANDOM_MAX = 32767;

int RandomNumber();
void SeedRandom(unsigned int seed);
