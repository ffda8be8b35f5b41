// A 15-bit linear congruential generator: state = state * 214013 + 2531011
// modulo 2^32, and each number is bits 16 to 30 of the new state. The same
// seed gives the same sequence on every machine, and the numbers run from 0 to
// 32767 (RANDOM_MAX), the range the programs' arithmetic is written for.
#include "vantor/random.h"

#include <cstdint>

static uint32_t randomState = 1;

void SeedRandom(unsigned int seed) { randomState = seed; }

int RandomNumber() {
    randomState = randomState * 214013u + 2531011u;
    return int((randomState >> 16) & 0x7FFFu);
}
