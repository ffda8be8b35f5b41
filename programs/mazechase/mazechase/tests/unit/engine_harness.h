// Scripted agents and a recording host, to play engine scenarios tick by tick.
#pragma once
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "engine.h"
#include "move_rules.h"

// Records every drawing and every message; presses Escape at the start of
// tick escapeAtTick (never when 0).
struct RecordingHost : GameHost {
    std::ostringstream out;
    std::vector<FieldState> draws;
    std::vector<Plan> plans;      // a copy of the live plan of each drawing
    std::vector<int> drawTicks;   // the tick during which each drawing was made
    int ticks = 0;
    int escapeAtTick = 0;
    bool EscapePressed() override { return ++ticks == escapeAtTick; }
    void DrawField(const FieldState& state) override {
        draws.push_back(state);
        draws.back().plan = nullptr;   // the engine's plan does not outlive the game
        plans.push_back(*state.plan);
        drawTicks.push_back(ticks);
    }
    // Ticks at which the player died: drawings of a fresh player with one life less.
    std::vector<int> DeathTicks() const {
        std::vector<int> ticksOfDeath;
        for (size_t i = 1; i < draws.size(); ++i)
            if (draws[i].lives < draws[i - 1].lives) ticksOfDeath.push_back(drawTicks[i]);
        return ticksOfDeath;
    }
    std::ostream& Output() override { return out; }
    int Count(const std::string& text) const {
        std::string all = out.str();
        int n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }
};

// What a scripted agent is asked, as the tests see it.
struct Call {
    int tick;      // the number of the player's move in the game, from 1
    Position at;
    int vitamin;
    View view;
};

// The scripts and a log of the agents' lives, shared by every agent made.
struct Scenario {
    std::function<Position(const Call&)> player = [](const Call& c) { return c.at; };
    // ghost is 0..3, found from the start cell of the agent's first move.
    std::function<Position(int ghost, const Call&)> ghost = [](int, const Call& c) { return c.at; };
    int tick = 0;
    int made = 0, inits = 0, ends = 0, destroyed = 0;
    int ghostsMade = 0, ghostInits = 0, ghostEnds = 0, ghostsDestroyed = 0;
    std::vector<Call> playerCalls;
    std::vector<std::pair<int, Call>> ghostCalls;

    AgentMakers Makers();
};

struct ScriptedGobbix : Gobbix {
    explicit ScriptedGobbix(Scenario& s) : s_(s) { ++s_.made; }
    ~ScriptedGobbix() override { ++s_.destroyed; }
    void Init(const Plan&) override { ++s_.inits; }
    void End() override { ++s_.ends; }
    Position Play(int x, int y, int vitamin, const View& view) override {
        Call call{++s_.tick, Position(x, y), vitamin, view};
        s_.playerCalls.push_back(call);
        return s_.player(call);
    }
    Scenario& s_;
};

struct ScriptedFantome : Fantome {
    explicit ScriptedFantome(Scenario& s) : s_(s) { ++s_.ghostsMade; }
    ~ScriptedFantome() override { ++s_.ghostsDestroyed; }
    void Init(const Plan&) override { ++s_.ghostInits; }
    void End() override { ++s_.ghostEnds; }
    Position Play(int x, int y, int vitamin, const View& view) override {
        if (index_ < 0)
            for (int k = 0; k < 4; ++k)
                if (FantomeStarts[k] == Position(x, y)) index_ = k;
        Call call{s_.tick, Position(x, y), vitamin, view};
        s_.ghostCalls.push_back({index_, call});
        return s_.ghost(index_, call);
    }
    Scenario& s_;
    int index_ = -1;
};

inline AgentMakers Scenario::Makers() {
    AgentMakers makers;
    makers.player = [this]() { return new ScriptedGobbix(*this); };
    makers.ghost = [this]() { return new ScriptedFantome(*this); };
    return makers;
}

inline Position Step(Position p, int direction) { return Neighbour(p, direction); }
