// What the engine asks of an agent. The four ghosts are Fantome objects and the
// player is a Gobbix object; each strategy version derives its own classes.
//
// The engine's promises to every agent:
// - A fresh object is made for every level, for the player after each death
//   and for a ghost each time it was eaten. Init comes once, right after
//   creation and before any Play; End comes just before destruction.
// - The plan given to Init is the level's plan as it stood when the level
//   began (pellets everywhere, four vitamins, the player's start cell empty);
//   a ghost's copy shows every Vitamine as Gomme. Nothing later says which
//   pellets were eaten: agents learn it from their views.
// - Play is asked once per move: (x, y) is the agent's cell, vitamin is 1 while
//   a vitamin is in force, view was built for this very call. The answer is the
//   cell the agent wants next. The player's answer is wrapped onto the grid;
//   a ghost's must name a cell inside the grid. Answers that are not the current
//   cell or one step away, or that break the cell rules, leave the agent where
//   it is.
#pragma once
#include "plan.h"
#include "random_int.h"
#include "view.h"

class Fantome {
public:
    virtual ~Fantome() = default;
    virtual void Init(const Plan& plan) = 0;
    virtual void End() {}
    virtual Position Play(int x, int y, int vitamin, const View& view) = 0;
};

class Gobbix {
public:
    virtual ~Gobbix() = default;
    virtual void Init(const Plan& plan) = 0;
    virtual void End() {}
    virtual Position Play(int x, int y, int vitamin, const View& view) = 0;
};
