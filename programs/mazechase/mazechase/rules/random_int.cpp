#include "random_int.h"

#include <ctime>

namespace {

// Built-in generator, used until the program plugs in the library's: a linear
// congruential generator, state = state * 214013 + 2531011 modulo 2^32, whose
// result is bits 16 to 30 of the state (0..32767).
unsigned int builtinState = 1;
int BuiltinNext() {
    builtinState = builtinState * 214013u + 2531011u;
    return static_cast<int>((builtinState >> 16) & 0x7fff);
}
void BuiltinSeed(unsigned int seed) { builtinState = seed; }

RandomSource nextValue = BuiltinNext;
RandomSeeder seedGenerator = BuiltinSeed;
bool seeded = false;

}  // namespace

void UseRandomGenerator(RandomSource next, RandomSeeder seed) {
    nextValue = next ? next : BuiltinNext;
    seedGenerator = seed ? seed : BuiltinSeed;
}

void SeedGameRandom(unsigned int seed) {
    seedGenerator(seed);
    nextValue();
    seeded = true;
}

void ForgetGameRandomSeed() { seeded = false; }

int GameRandom() {
    if (!seeded) SeedGameRandom(static_cast<unsigned int>(std::time(nullptr)));
    return nextValue();
}

int RandomInt(int a, int b) {
    long long r = GameRandom();
    return a + static_cast<int>((r * (static_cast<long long>(b) - a + 1)) / (GameRandomMax + 1));
}
