// One whole game: levels on the same plan until the player has lost its four
// lives, with the agents of the chosen strategy versions.
#pragma once
#include <functional>

#include "game_host.h"
#include "strategy.h"

// Pressing Escape during a game throws this int; the caller catches it.
constexpr int GameAborted = 0;

constexpr int StartLives = 3;       // the player plays while lives >= 0: four lives
constexpr int ImmunityAge = 10;     // a new player is immune while gobbixAge <= 10
constexpr int VitaminLength = 35;   // a vitamin lasts while vitaAge <= 35

// A game whose score and pellet count have not changed for this many ticks
// will never end: its last pellets lie where a ghost guards them and the player
// flees for ever. Real games stay far below it (see the engine's tests).
constexpr long long StalledTicks = 120000;

struct GameSettings {
    bool randomPlacement = true;
    bool display = false;
    bool verbose = false;
    int delay = 0;
    long long stalledTicks = StalledTicks;
};

// How the engine gets its agents; each call gives a new object.
struct AgentMakers {
    std::function<Gobbix*()> player;
    std::function<Fantome*()> ghost;
};

// Plays a game on the given plan (already read). score and levels are set to 0
// at entry and hold the results at the end. A stalled game ends as a game with
// no lives left does, after one line that says why. Returns 0 after a game, -1 when the
// game could not start (an unusable plan or no agent for a version), after one
// line on the host's output. Throws GameAborted on Escape.
int PlayGame(long long& score, int& levels, const Plan& plan, const GameSettings& settings, const AgentMakers& makers,
             GameHost& host);

// The same, reading the plan file and making the agents with the factories.
int PlayGame(long long& score, int& levels, const char* planFile, bool randomPlacement, bool display, bool verbose,
             int delay, int playerVersion, int ghostVersion, GameHost& host);
