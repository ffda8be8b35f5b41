// What an agent sees: one ray per direction from its cell, along the torus.
#pragma once
#include "plan.h"

constexpr int ViewLength = 21;

// Row d (in DirectionSteps order) lists the codes met stepping from the
// viewer's cell in direction d, up to and including the code that stops the
// ray: Mur, Porte, SeenGobbix, SeenFantome (or the viewer's own cell, met
// again after going round). Entries after the stopping code hold Mur.
struct View {
    int rows[DirectionCount][ViewLength];
    int* operator[](int d) { return rows[d]; }
    const int* operator[](int d) const { return rows[d]; }
};

// Fills view for the agent standing at viewer. For the player pass its own
// position as viewer and as player with ghostView false; for a ghost, the
// ghost's position and ghostView true (ghosts see vitamins as pellets).
// A ghost sharing the player's cell hides it. Returns view.
View& BuildView(View& view, Position viewer, const Plan& plan, Position player, const Position ghosts[4],
                bool ghostView);
