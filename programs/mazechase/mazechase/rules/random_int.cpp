#include "random_int.h"

#include <ctime>

namespace {

// Built-in generator: the classic linear congruential one of C runtimes
// (15-bit results), used until the program plugs in the library's.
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
