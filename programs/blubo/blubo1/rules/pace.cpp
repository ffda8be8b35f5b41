/*
 * Shortens the pause after each landing and names the pauses at which the floor rises.
 */
#include "pace.h"

int NextDelay(int delay, int level) {
    int next = delay - 2 * level;
    return next < MinDelay ? MinDelay : next;
}

bool FloorRisesAt(int delay) {
    return delay == 280 || delay == 250 || delay == 220 || delay == 200 || delay == 180;
}
