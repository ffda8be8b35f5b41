/*
 * Example: a turn from 380 to 420 gives the delay minus 20, while a turn that stays within one
 * band keeps the delay.
 */
#include "pace.h"

int NextDelay(int delay, int before, int after) {
    if (before < 400 && after >= 400 && after < 800) return delay - 20;
    if (before >= 400 && before < 800 && after >= 800) return delay - 20;
    return delay;
}
