// The pace of a match: the pause after each fall step shrinks with every landing.
#pragma once

constexpr int StartDelay = 300;  // milliseconds, at the start of every match

// The pause never reaches zero: a long match keeps a short, real pause instead
// of spinning without one.
constexpr int MinDelay = 10;

// The pause after a landing: 2 ms per level shorter, never below MinDelay.
int NextDelay(int delay, int level);

// Whether the player's own floor rises when the pause has just become delay.
bool FloorRisesAt(int delay);

// The speed the panel shows, in "km/h".
inline int SpeedShown(int delay) { return StartDelay - delay; }
