// A series of undisplayed games between two versions, with its averages.
#pragma once
#include "game_host.h"

// Plays games games on PlanFile with random placement and no display, printing
// each game's levels and score, then the averages, on the host's output. Stops
// early, without averages, when a game cannot start. Escape aborts the whole
// series (GameAborted comes out).
void RunStats(int playerVersion, int ghostVersion, int games, GameHost& host);
