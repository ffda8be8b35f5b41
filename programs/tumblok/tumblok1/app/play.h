// One game in the window, from the first piece to the well filled in magenta.
#pragma once
#include "well.h"

struct GameResult {
    int score;
    int line;        // rows removed
    int shownLevel;  // start level + level reached
};

// Plays on a well already drawn, with its labels, until a new piece no longer fits.
GameResult PlayGame(Well& well, int startLevel);
