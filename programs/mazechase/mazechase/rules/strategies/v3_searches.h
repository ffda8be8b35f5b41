// Version 3's searches: byte distance maps, the random turn that never goes
// back, and the readings of a view its agents share.
#pragma once
#include <array>
#include <cstdint>

#include "strategy.h"

namespace v3 {

using ByteMap = std::array<std::array<std::uint8_t, PlanHeight>, PlanWidth>;
constexpr std::uint8_t Unreached = 255;
constexpr int NoDirection = -1;

int Opposite(int direction);

// Step distances from (x, y) over plan, through anything but Mur, or, when
// strict, anything but Mur, Porte and Maison. Distances of 255 or more read
// as Unreached.
void FloodBytes(int x, int y, const Plan& plan, bool strict, ByteMap& map);

// Which cells an agent may turn into.
using OpenCell = bool (*)(int code);
bool OpenForGhost(int code);    // not Mur
bool OpenForPlayer(int code);   // none of Mur, Porte, Maison

// A random direction (raw draws of the game's generator, modulo 4) toward an
// open neighbour that is not the way back from last; stored into last. In a
// dead end the way back is taken; NoDirection when no neighbour is open.
int RandomTurn(const Plan& plan, int x, int y, int& last, OpenCell open);

// The cell of entry index of the ray in direction d from (x, y).
Position CellAlongRay(int x, int y, int d, int index);

// Per direction, how far a ghost is along the ray (index + 1), or NoGhost;
// the ray is read up to its first Mur, Porte, Maison, SeenGobbix or SeenFantome.
constexpr int NoGhost = 1000;
std::array<int, DirectionCount> GhostDistances(const View& view);

}  // namespace v3
