// The command files shipped for the menu: each runs to its end, draws inside
// the 512 x 512 window, and together they use the whole language.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "arguments.h"
#include "blocks.h"
#include "command_error.h"
#include "interpreter.h"
#include "menu.h"
#include "recording_screen.h"

namespace {

// Joins VANTOR_PROGRAM_DIR, data/Logo and the menu entry's name with ".txt".
std::string CommandFileName(int choice) { return std::string(VANTOR_PROGRAM_DIR) + "/data/Logo" + "/" + MenuNames()[choice] + ".txt"; }

// Read through ReadProgramText as the program reads it; the echoed copy is not checked.
std::vector<std::string> LinesOf(int choice) {
    std::ifstream file(CommandFileName(choice));
    std::ostringstream echo;
    return ReadProgramText(file, echo);
}

}  // namespace

// Entries 0..19 must have a file, and entry 20 must have none.
TEST(Turtle1CommandFiles, EveryEntryButTheLastHasAFile) {
    for (int choice = 0; choice < 20; ++choice)
        EXPECT_TRUE(std::ifstream(CommandFileName(choice)).good()) << MenuNames()[choice];
    EXPECT_FALSE(std::ifstream(CommandFileName(20)).good()) << "choosing quitter must end the program";
}

TEST(Turtle1CommandFiles, RunToTheirEndInsideTheWindow) {
    // Three seeds give three random sequences. Each step keeps bits 16..30 of the state, so values
    // lie in 0..32767, the same range the first hasard form relies on.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        unsigned state = seed;
        SetRandomSource(
            [&state] {
                state = state * 1103515245u + 12345u;
                return static_cast<int>((state >> 16) & 0x7fff);
            },
            [](unsigned) {});
        for (int choice = 0; choice < 20; ++choice) {
            // The loop counters are shared state, so each file starts from fresh counters.
            TheLoopCounters() = LoopCounters();
            RecordingScreen screen;
            Turtle turtle(screen, {150.0, 300.0}, -90, true, 1, true, kTurtleGreen);
            ProcedureTable procedures;
            try {
                RunProgramText(turtle, LinesOf(choice), kFileSpeed, procedures);
            } catch (const CommandError& error) {
                ADD_FAILURE() << MenuNames()[choice] << ": " << error.what();
            }
            EXPECT_FALSE(screen.lines.empty()) << MenuNames()[choice] << " draws nothing";
            for (const RecordedLine& line : screen.lines) {
                for (int v : {line.x1, line.y1, line.x2, line.y2}) {
                    EXPECT_TRUE(v >= 0 && v < 512) << MenuNames()[choice] << " draws outside the window: "
                                                   << line.x1 << "," << line.y1 << " " << line.x2 << ","
                                                   << line.y2;
                    // Stops the whole test at the first coordinate outside the window, instead of
                    // reporting every later line.
                    if (!(v >= 0 && v < 512)) return;
                }
            }
        }
    }
}

// Collects every word of every file. Each key of the command table and of the argument table must
// appear at least once.
TEST(Turtle1CommandFiles, TogetherUseEveryKeywordAndValueFunction) {
    std::set<std::string> used;
    for (int choice = 0; choice < 20; ++choice)
        for (const std::string& line : LinesOf(choice))
            for (const std::string& word : SplitWords(line)) used.insert(word);
    for (const auto& entry : TheCommandTable()) EXPECT_TRUE(used.count(entry.first)) << entry.first;
    for (const auto& entry : TheArgumentTable()) EXPECT_TRUE(used.count(entry.first)) << entry.first;
}
