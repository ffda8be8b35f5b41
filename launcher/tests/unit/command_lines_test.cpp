// The console lines around a command, and their order with the command's run.
#include <gtest/gtest.h>

#include <sstream>

#include "command_lines.h"

TEST(CommandLines, OpeningLinesComeBeforeTheRunAndClosingLinesAfter) {
    std::ostringstream out;
    std::string seenWhenRunning, ranWord;
    RunCommandWord("Prog-4-2", out, [&](const std::string& word) {
        ranWord = word;
        seenWhenRunning = out.str();
    });
    const std::string rule = std::string(35, '=') + "\n";
    EXPECT_EQ(ranWord, "Prog-4-2");
    EXPECT_EQ(seenWhenRunning, rule + "Lancement de Prog-4-2\n" + rule);
    EXPECT_EQ(out.str(), rule + "Lancement de Prog-4-2\n" + rule + rule + "Arret de Prog-4-2\n" + rule);
}
