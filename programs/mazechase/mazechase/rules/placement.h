// Where the player starts and where the vitamins lie at the start of a level.
#pragma once
#include <string>

#include "plan.h"

// Random placement needs the player's cell and four vitamin cells, all distinct.
constexpr int MinPlacementCells = 5;

// The plan's fixed placement: exactly one Rien (the player's start) and exactly
// four Vitamine. Returns false when the plan does not hold that.
bool FindFixedPlacement(const Plan& plan, Position& start);

// Number of cells random placement may use (Rien, Gomme or Vitamine).
int CountPlacementCells(const Plan& plan);

// Turns every Rien, Gomme and Vitamine cell into Gomme, then draws the
// player's start (made Rien) and four Vitamine cells among them, all distinct.
// The first value drawn is thrown away. Returns false, leaving the plan as it
// was, when fewer than MinPlacementCells cells are available.
bool PlaceAtRandom(Plan& plan, Position& start);

// The checks a plan must pass before a game can start on it; false with a
// one-line reason when it fails.
bool CheckPlayablePlan(const Plan& plan, bool randomPlacement, std::string* error);
