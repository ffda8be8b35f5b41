// The game's pseudo-random numbers: one generator of values 0..32767 shared by
// the engine's placement and every strategy.
//
// The program plugs in the graphics library's generator (RandomNumber and
// SeedRandom); without that, a built-in generator with the same contract is
// used, so rules and tests need no window library.
#pragma once

constexpr int GameRandomMax = 32767;

using RandomSource = int (*)();
using RandomSeeder = void (*)(unsigned int seed);
void UseRandomGenerator(RandomSource next, RandomSeeder seed);

// The next raw value, 0..32767. The first draw of the process seeds the
// generator from the current time in whole seconds and throws one value away.
int GameRandom();

// A value in [a, b]: a + (r * (b - a + 1)) / 32768 with r = GameRandom().
int RandomInt(int a, int b);

// Seeds the generator now (then throws one value away, as the first draw does),
// so that the time is not used: the same seed gives the same games.
void SeedGameRandom(unsigned int seed);

// Forgets that the generator was seeded: the next draw seeds from the time again.
void ForgetGameRandomSeed();
