// The command files of the menu: each draws to its end without an error line,
// inside the window, in at most 5000 steps; together they use every command word.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "menu.h"
#include "turtle_run.h"

namespace {

// Resolves the menu's relative path under the program's data folder, so the result does not hang
// on the working directory.
std::string CommandFileName(int choice) { return std::string(VANTOR_PROGRAM_DIR) + "/data/" + CommandFilePath(choice); }

Words WordsOf(int choice) {
    std::ifstream file(CommandFileName(choice));
    std::ostringstream echo;
    // The stream overload skips the size check of the path overload; the echo is thrown away.
    return ReadWords(file, echo);
}

}  // namespace

TEST(Turtle2CommandFiles, EveryEntryButTheLastHasAFile) {
    for (int choice = 0; choice < kQuitChoice; ++choice)
        EXPECT_TRUE(std::ifstream(CommandFileName(choice)).good()) << MenuNames()[choice];
    EXPECT_FALSE(std::ifstream(CommandFileName(kQuitChoice)).good());
}

TEST(Turtle2CommandFiles, DrawInsideTheWindowWithoutErrors) {
    for (int choice = 0; choice < kQuitChoice; ++choice) {
        const std::string name = MenuNames()[choice];
        TurtleRun run(WordsOf(choice));
        EXPECT_EQ(run.Messages(), "") << name;
        // Steps counts drawn steps, so a file that only moves with the pen up fails here.
        EXPECT_GT(run.Steps(), 100) << name << " draws almost nothing";
        // Every step and every jump blinks once: at most 5000 of them.
        EXPECT_LE(run.canvas.pauses, 5000) << name;
        // Coordinates are cast to int, so 0..699 covers the window; ASSERT ends the test at the
        // first stray line instead of printing thousands.
        for (const RecordedLine& line : run.canvas.lines)
            for (int v : {line.x1, line.y1, line.x2, line.y2})
                ASSERT_TRUE(v >= 0 && v < 700) << name << ": " << line.x1 << "," << line.y1 << " " << line.x2
                                               << "," << line.y2;
        // puts record the picture's top-left corner; adding kPictureHalf gives the turtle's pixel,
        // as a put at 318, 318 is the turtle at 350, 350.
        for (const auto& put : run.canvas.puts)
            ASSERT_TRUE(put.first + kPictureHalf >= 0 && put.first + kPictureHalf < 700 &&
                        put.second + kPictureHalf >= 0 && put.second + kPictureHalf < 700)
                << name << ": turtle at " << put.first + kPictureHalf << "," << put.second + kPictureHalf;
    }
}

TEST(Turtle2CommandFiles, TogetherUseEveryCommandWord) {
    std::set<std::string> used;
    for (int choice = 0; choice < kQuitChoice; ++choice)
        for (const std::string& word : WordsOf(choice)) used.insert(word);
    // LOOP, "[" and FIN are checked on top of CommandWords.
    for (const std::string& word : CommandWords()) EXPECT_TRUE(used.count(word)) << word;
    for (const char* word : {"LOOP", "[", "FIN"}) EXPECT_TRUE(used.count(word)) << word;
}
