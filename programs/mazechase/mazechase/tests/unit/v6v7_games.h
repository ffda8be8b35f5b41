// Whole undisplayed games between two versions, stopped after a number of
// ticks, for the tests of versions 6 and 7.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "plan_fixtures.h"
#include "rules/engine.h"
#include "strategies/v6_map_dump.h"

namespace v6v7test {

// Version 6 writes its maps into the working directory after every decision;
// while one of these lives they go to a private folder instead.
class PrivateDumpFolder {
public:
    PrivateDumpFolder() {
        char pattern[] = "/tmp/v6v7gamesXXXXXX";
        if (mkdtemp(pattern)) folder_ = pattern;
        v6::SetDumpFolder(folder_.empty() ? "" : folder_ + "/");
    }
    ~PrivateDumpFolder() {
        v6::SetDumpFolder("");
        if (folder_.empty()) return;
        std::remove((folder_ + "/plan.txt").c_str());
        std::remove((folder_ + "/plan1.txt").c_str());
        std::remove(folder_.c_str());
    }

private:
    std::string folder_;
};

// Counts ticks and stops the game (as Escape would) once the cap is passed;
// every line of the game and of its agents goes into one transcript.
struct CappedHost : GameHost {
    explicit CappedHost(long long cap) : cap(cap) { saved = std::cout.rdbuf(out.rdbuf()); }
    ~CappedHost() override { std::cout.rdbuf(saved); }
    bool EscapePressed() override { return ++ticks > cap; }
    void DrawField(const FieldState&) override {}
    std::ostream& Output() override { return std::cout; }
    std::ostringstream out;
    std::streambuf* saved = nullptr;
    long long cap;
    long long ticks = 0;
};

struct CappedGame {
    bool finished = false;   // false when the cap stopped it
    int score = 0, levels = 0;
    long long ticks = 0;
    std::string transcript;
};

inline CappedGame PlayCappedGame(int playerVersion, int ghostVersion, unsigned int seed, long long cap) {
    CappedGame game;
    CappedHost host(cap);
    SeedGameRandom(seed);
    try {
        PlayGame(game.score, game.levels, ShippedPlanFile(), true, false, false, 0, playerVersion, ghostVersion,
                 host);
        game.finished = true;
    } catch (int) {
        game.finished = false;
    }
    game.ticks = host.ticks;
    game.transcript = host.out.str();
    return game;
}

}  // namespace v6v7test
