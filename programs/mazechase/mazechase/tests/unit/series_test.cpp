// Whole games between the random versions, and the statistics series.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "engine_harness.h"
#include "plan_fixtures.h"
#include "factories.h"
#include "stats.h"

namespace {

// Sends the agents' console lines (std::cout) into the same transcript.
struct ConsoleHost : RecordingHost {
    std::streambuf* saved = nullptr;
    ConsoleHost() { saved = std::cout.rdbuf(out.rdbuf()); }
    ~ConsoleHost() override { std::cout.rdbuf(saved); }
    std::ostream& Output() override { return std::cout; }
};

std::string PlayRandomGame(unsigned int seed, long long& score, int& levels) {
    ConsoleHost host;
    SeedGameRandom(seed);
    EXPECT_EQ(PlayGame(score, levels, ShippedPlanFile(), true, false, false, 0, 0, 0, host), 0);
    return host.out.str();
}

}  // namespace

TEST(RandomGame, TheSameSeedGivesTheSameTranscriptAndEveryAgentIsEnded) {
    long long score1, score2, score3;
    int levels1, levels2, levels3;
    std::string first = PlayRandomGame(2024, score1, levels1);
    std::string second = PlayRandomGame(2024, score2, levels2);
    std::string other = PlayRandomGame(77, score3, levels3);
    EXPECT_EQ(first, second);
    EXPECT_EQ(score1, score2);
    EXPECT_NE(first, other);

    // Every level makes one player and four ghosts; deaths and eaten ghosts
    // make more; every one of them says goodbye.
    ConsoleHost counter;
    counter.out << first;
    int levelsStarted = counter.Count("Nouveau tableau !!!");
    EXPECT_EQ(levelsStarted, levels1 + 1);
    EXPECT_EQ(counter.Count("Gobbix: Hello world!\n"), levelsStarted + 4);
    EXPECT_EQ(counter.Count("Gobbix: So long!\n"), levelsStarted + 4);
    EXPECT_GE(counter.Count("Fantome: Hello world!\n"), 4 * levelsStarted);
    EXPECT_EQ(counter.Count("Fantome: Hello world!\n"), counter.Count("Fantome: So long!\n"));
    std::ostringstream ending;
    ending << "GAME OVER !!!!!!!!!!!!!!!\nNombre de tableaux termines : " << levels1 << "\nSCORE FINAL : " << score1
           << "\n";
    EXPECT_NE(first.find(ending.str()), std::string::npos);
}

TEST(RunStats, PrintsEveryGameThenTheAverages) {
    ConsoleHost host;
    SeedGameRandom(5);
    PlanFile = ShippedPlanFile();
    RunStats(0, 0, 5, host);
    PlanFile = "data/plan.txt";
    std::string text = host.out.str();

    long long scores = 0, levels = 0;
    size_t at = 0;
    for (int i = 0; i < 5; ++i) {
        std::string heading = "==== SEQUENCE " + std::to_string(i) + " ====\n";
        at = text.find(heading, at);
        ASSERT_NE(at, std::string::npos) << heading;
        size_t over = text.find("SCORE FINAL : ", at);
        size_t line = text.find('\n', over) + 1;
        // After the game's own lines: "levels - score".
        size_t eol = text.find('\n', line);
        std::istringstream result(text.substr(line, eol - line));
        int l, sc;
        std::string dash;
        ASSERT_TRUE(result >> l >> dash >> sc) << text.substr(line, eol - line);
        EXPECT_EQ(dash, "-");
        scores += sc;
        levels += l;
        at = eol;
    }
    std::ostringstream tail;
    tail << "**** FIN ****\n\n**** STATS ****\nNombre de parties : 5\nScore moyen : " << scores / 5.0
         << "\nNombre de tableaux moyen : " << levels / 5.0 << "\n";
    ASSERT_GE(text.size(), tail.str().size());
    EXPECT_EQ(text.substr(text.size() - tail.str().size()), tail.str());
}

TEST(RunStats, EscapeStopsTheSeriesWithoutAverages) {
    ConsoleHost host;
    host.escapeAtTick = 30;
    PlanFile = ShippedPlanFile();
    EXPECT_THROW(RunStats(0, 0, 5, host), int);
    PlanFile = "data/plan.txt";
    std::string text = host.out.str();
    EXPECT_EQ(text.find("**** STATS ****"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 12), "Aborting ...");
}

TEST(RunStats, AnUnreadablePlanStopsTheSeriesAfterOneMessage) {
    ConsoleHost host;
    PlanFile = "/nonexistent/plan.txt";
    RunStats(0, 0, 5, host);
    PlanFile = "data/plan.txt";
    EXPECT_EQ(host.Count("Partie impossible"), 1);
    EXPECT_EQ(host.Count("==== SEQUENCE"), 1);
    EXPECT_EQ(host.Count("**** STATS ****"), 0);
}

// Version 7 against version 7 from seed 42: in the first game the last pellets
// lie where a ghost guards them and the player flees for ever. The game ends
// once neither the score nor the pellet count has changed for StalledTicks
// ticks, as a game with no lives left ends, and the series goes on to its
// averages, which count that game.
TEST(RunStats, AStalledGameEndsWithItsLineAndTheSeriesStillPrintsItsAverages) {
    ConsoleHost host;
    SeedGameRandom(42);
    PlanFile = ShippedPlanFile();
    RunStats(7, 7, 10, host);
    PlanFile = "data/plan.txt";
    const std::string text = host.out.str();

    const std::string stop = "Partie arretee : ni le score ni le nombre de gommes n'ont change depuis " +
                             std::to_string(StalledTicks) + " tours\n";
    size_t stopped = text.find(stop);
    ASSERT_NE(stopped, std::string::npos);
    EXPECT_EQ(host.Count(stop), 1);
    EXPECT_LT(stopped, text.find("==== SEQUENCE 1 ===="));
    EXPECT_NE(text.find(stop + "Nouveau tableau !!!\nGAME OVER !!!!!!!!!!!!!!!\n", stopped), std::string::npos);
    EXPECT_EQ(host.Count("==== SEQUENCE"), 10);
    EXPECT_EQ(host.Count("**** STATS ****\nNombre de parties : 10\nScore moyen : "), 1);
}
