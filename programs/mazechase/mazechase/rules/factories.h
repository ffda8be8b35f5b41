// Strategy versions: numbers 0..11, each with a ghost class, a player class and
// a label for the menu.
//
// HOW TO ADD A VERSION N
//   1. Write programs/mazechase/mazechase/src/strategies/vN_<word>.cpp (more
//      files beside it if you like, all named vN_*), with a class derived from
//      Fantome and one derived from Gobbix (rules/strategy.h has the contract
//      and the vocabulary: Plan, codes, Position, DirectionSteps, Neighbour,
//      View, RandomInt, GameRandom, FantomeCanEnter, GobbixCanEnter).
//   2. At the end of that .cpp file, at namespace scope:
//          REGISTER_STRATEGY_VERSION(N, "Label", MyGhostClass, MyPlayerClass);
//      The label is at most 17 characters.
//   3. Unit tests go in tests/unit/vN_*.cpp. Every src/strategies/*.cpp and
//      tests/unit/*.cpp is picked up by the build (re-run cmake once after
//      adding files); no other file needs editing. The menu shows the version
//      as soon as it is registered.
// Keep helper functions and globals of a version in an anonymous namespace or
// a namespace of its own (e.g. namespace v3 { ... }): all versions link into
// one program.
#pragma once
#include <string>
#include "strategy.h"

constexpr int VersionCount = 12;   // versions 0..11

// A new agent of that version, or null for a number that names no version.
Fantome* CreateFantome(int version);
Gobbix* CreateGobbix(int version);

// The version's label ("Aléatoire" for 0); empty for a number that names no version.
const std::string& VersionName(int version);

// True when the version is registered (the menu greys out the others).
bool VersionAvailable(int version);

using FantomeMaker = Fantome* (*)();
using GobbixMaker = Gobbix* (*)();

// Records a version; called by REGISTER_STRATEGY_VERSION during static
// initialisation. Refuses (with a line on the error stream) a number outside
// 0..11, a label longer than 17 characters or a second registration of a number.
bool RegisterStrategyVersion(int version, const char* label, FantomeMaker ghost, GobbixMaker player);

#define STRATEGY_CONCAT_INNER(a, b) a##b
#define STRATEGY_CONCAT(a, b) STRATEGY_CONCAT_INNER(a, b)
#define REGISTER_STRATEGY_VERSION(number, label, GhostClass, PlayerClass)                              \
    static const bool STRATEGY_CONCAT(strategyVersionRegistered_, __LINE__) = RegisterStrategyVersion(  \
        (number), (label), []() -> Fantome* { return new GhostClass(); },                              \
        []() -> Gobbix* { return new PlayerClass(); })
