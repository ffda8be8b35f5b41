// The rules of a walk through the labyrinth, driven by key codes and a clock
// in seconds, both passed in.
#pragma once
#include "labyrinth.h"

struct Walker {
    int x = 1, y = 1;
    int heading = 0;
};

enum class KeyAction { None, ShowPlan };

class Game {
public:
    static const int TimeLimit = 300;  // seconds
    Game(Labyrinth& maze, long startTime);

    // One key: turns, steps; Shift asks for the plan. Then the object under the
    // walker is collected (true in objectTaken). Any key counts, arrows or not.
    KeyAction HandleKey(int key, bool& objectTaken);
    // Whether the walk goes on after a key handled at time now.
    bool Playing(long now) const;
    bool Won() const { return OnExit() || collected_ == maze_.objectCount; }
    bool OnExit() const { return walker_.x == maze_.exitX && walker_.y == maze_.exitY; }

    const Walker& walker() const { return walker_; }
    int collected() const { return collected_; }

private:
    bool Open(int x, int y) const { return maze_.Cell(x, y) != WallCell; }
    void Step(int heading);

    Labyrinth& maze_;
    Walker walker_;
    long start_;
    int collected_ = 0;
};
