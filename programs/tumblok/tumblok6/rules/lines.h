// Full rows: their removal, the score and the speed.
#pragma once
#include <functional>

#include "well.h"

struct Stats {
    int rows = 0;      // rows removed in the game
    int score = 0;
    int delay = 100;   // ms a tick sleeps, shown as the speed
};

// The level shown: one per 10 rows removed.
inline int LevelOf(const Stats& stats) { return stats.rows / 10; }

// Ticks of the game loop per row of fall.
const int TicksPerRow = 5;

// Removes the full rows from the top down, one at a time. Each scores 10 times
// one more than the level before it; the first row of the game takes 5 ms
// off the delay. Two rows or more in one call add 20 * level + 100. changed
// is told of every change of the numbers, with their old and new values, once
// the well has changed. Returns how many rows went.
int ClearLines(Well& well, Stats& stats, const std::function<void(const Stats&, const Stats&)>& changed);
