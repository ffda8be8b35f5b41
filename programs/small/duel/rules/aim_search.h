// Looking for a click that hits, by flying the shots the game would fly.
#pragma once
#include "flight.h"

struct Aim {
    bool found;
    int x, y;   // the click, in window pixels
    int steps;  // steps of its flight
};

// Among the clicks of a grid of the given spacing over the window, a hitting
// one that flies no longer than quickEnough steps, or else the quickest hit
// within maxSteps; the farther clicks (the faster shots) are tried first.
Aim FindHit(const Discs& discs, int shooter, int spacing, int quickEnough, int maxSteps);

// The share of the grid's clicks that hit.
double HitShare(const Discs& discs, int shooter, int spacing);
