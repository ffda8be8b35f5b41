// What the engine needs from the program around it: drawing the field, the
// Escape check and a console. A displayed game and an undisplayed statistics
// series use the same engine with different hosts.
#pragma once
#include <iosfwd>

#include "plan.h"

// Everything the field drawing shows, as the engine holds it.
struct FieldState {
    const Plan* plan;
    Position player;
    Position ghosts[4];
    int lives;
    long long score;
    int levels;      // levels cleared
    int vitamin;     // 1 while a vitamin is in force
    int gobbixAge;   // player half-steps since the current player agent appeared
    int delay;       // milliseconds to wait after drawing
};

class GameHost {
public:
    virtual ~GameHost() = default;
    // Throws away the pending input; true when an Escape key press was in it.
    virtual bool EscapePressed() = 0;
    // Shows the field, then waits for state.delay milliseconds.
    virtual void DrawField(const FieldState& state) = 0;
    // Where the game's messages go.
    virtual std::ostream& Output() = 0;
};
