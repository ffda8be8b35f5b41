/*
 * Below 5000 points the level is score / 500 + 1; from there the given level stays.
 */
#include "grid.h"

int LevelForScore(int score, int level) {
    return score / 500 < 10 ? score / 500 + 1 : level;
}
