// Version 2's one search, DirectionTo, a breadth-first flood bounded pass by
// pass, and its readings of a view.
#pragma once
#include "strategy.h"

namespace v2 {

constexpr int NoDirection = -1;

// Up and down swap, right and left swap.
int Opposite(int direction);

// The direction in which to leave from to get closer to source, as a flood
// from source over every cell but walls finds it; NoDirection when the flood
// does not reach from (or from is the source). The flood runs 335 passes and
// pass k expands at most the first k cells of its current list, so a cell left
// behind by a long list may never be expanded.
int DirectionTo(const Plan& plan, Position from, Position source);

// What ScanView noted.
enum ScanMode { LookForGhosts = 0, LookForPlayer = 1 };
struct ViewScan {
    int mode = LookForGhosts;
    bool ghostSeen = false;
    Position ghost;
    bool playerSeen = false;
    Position player;
    bool pelletSeen = false;
    Position pellet;   // the first Gomme or Vitamine met, rays in direction order
};
constexpr int ScanGhost = 7;
constexpr int ScanPlayer = 6;
constexpr int ScanPellet = 1;
constexpr int ScanNothing = 0;

// Reads the four rays: returns ScanGhost (mode LookForGhosts) or ScanPlayer
// (mode LookForPlayer) as soon as that agent is met, else ScanPellet when a
// pellet was noted, else ScanNothing.
int ScanView(const Plan& plan, int x, int y, const View& view, int mode, ViewScan& scan);

// Marks (x, y) and every empty cell the view shows as Rien in plan.
void MarkEmptyFromView(int x, int y, Plan& plan, const View& view);

}  // namespace v2
