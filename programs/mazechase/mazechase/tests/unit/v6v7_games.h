// Whole undisplayed games between two versions, stopped after a number of
// ticks, for the tests of versions 6 and 7.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "seeded_games.h"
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

struct CappedGame {
    bool finished = false;   // false when the cap stopped it
    long long score = 0;
    int levels = 0;
    long long ticks = 0;
    std::string transcript;
};

inline CappedGame PlayCappedGame(int playerVersion, int ghostVersion, unsigned int seed, long long cap) {
    seeded_games::Outcome outcome = seeded_games::PlaySeededGame(playerVersion, ghostVersion, seed, false, cap);
    CappedGame game;
    game.finished = !outcome.capped;
    game.score = outcome.score;
    game.levels = outcome.levels;
    game.ticks = outcome.ticks;
    game.transcript = outcome.transcript;
    return game;
}

}  // namespace v6v7test
