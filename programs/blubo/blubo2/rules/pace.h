// The pause of one key read shortens as the score passes 400 and 800 points.
#pragma once

constexpr int StartDelay = 100;  // ms per key read; ten reads make one fall step

// The delay after a turn that took the score from before to after. A turn that
// jumps from below 400 to 800 or more leaves the delay as it was.
int NextDelay(int delay, int before, int after);
