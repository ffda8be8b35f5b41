// The classic 15-bit linear congruential generator: the same sequence for the
// same seed on every machine, and numbers from 0 to 32767 as the programs'
// arithmetic expects (the system's rand goes far higher).
#include "vantor/random.h"

#include <cstdint>

static uint32_t randomState = 1;

void SeedRandom(unsigned int seed) { randomState = seed; }

int RandomNumber() {
    randomState = randomState * 214013u + 2531011u;
    return int((randomState >> 16) & 0x7FFFu);
}
