// Reading a command file as words, with its echo on the console.
#include <gtest/gtest.h>

#include <sstream>

#include "words.h"

TEST(Turtle2Words, WordsAreEchoedEachWithABlank) {
    const struct {
        const char* text;
        Words words;
        const char* echo;
    } cases[] = {
        {"AV 100", {"AV", "100"}, "AV 100 \n"},
        // A final line break adds no empty word.
        {"AV 100\n", {"AV", "100"}, "AV 100 \n"},
        {"AV\t100\r\nTD  90\r\n\r\n", {"AV", "100", "TD", "90"}, "AV 100 TD 90 \n"},
        {"  REPETE 4 [\n AV 10 ]\n", {"REPETE", "4", "[", "AV", "10", "]"}, "REPETE 4 [ AV 10 ] \n"},
        {"", {}, "\n"},
        {"\n\n  \n", {}, "\n"},
        {"fenêtre", {"fenêtre"}, "fenêtre \n"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        std::ostringstream echo;
        EXPECT_EQ(ReadWords(in, echo), c.words) << c.text;
        EXPECT_EQ(echo.str(), c.echo) << c.text;
    }
}

TEST(Turtle2Words, ReadingStopsAtTheLimit) {
    const struct {
        int count;
        int kept;
        bool tooLarge;
    } cases[] = {{kMaxWords - 1, kMaxWords - 1, false}, {kMaxWords, kMaxWords, true},
                 {kMaxWords + 1, kMaxWords, true},      {3 * kMaxWords, kMaxWords, true}};
    for (const auto& c : cases) {
        std::string text;
        for (int i = 0; i < c.count; ++i) text += "AV" + std::to_string(i) + (i % 10 == 9 ? "\n" : " ");
        std::istringstream in(text);
        std::ostringstream echo;
        const Words words = ReadWords(in, echo);
        ASSERT_EQ(static_cast<int>(words.size()), c.kept) << c.count;
        EXPECT_EQ(words.back(), "AV" + std::to_string(c.kept - 1));
        const std::string tail = c.tooLarge ? "AV" + std::to_string(c.kept - 1) + " Le ficher est trop grand\n"
                                            : "AV" + std::to_string(c.kept - 1) + " \n";
        EXPECT_EQ(echo.str().substr(echo.str().size() - tail.size()), tail) << c.count;
        EXPECT_EQ(echo.str().find("trop grand") != std::string::npos, c.tooLarge) << c.count;
    }
}

TEST(Turtle2Words, AMissingFileGivesAnEmptyLineAndNoWords) {
    std::ostringstream echo;
    EXPECT_TRUE(ReadWords("Logo3/absent-file.txt", echo).empty());
    EXPECT_EQ(echo.str(), "\n");
}
