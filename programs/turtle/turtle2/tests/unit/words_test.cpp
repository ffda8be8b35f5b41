// Reading a command file as words, with its echo on the console.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "turtle_run.h"
#include "words.h"

// ReadWords splits on blanks, tabs, CR and LF, and echoes each word followed by one blank. The
// echo then ends with a single line break, so empty input echoes just "\n". Non-ASCII bytes stay
// inside their word unchanged.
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

// Reading stops after kMaxWords words. Reaching exactly kMaxWords already counts as too large: the
// last kept word is then followed by " Le ficher est trop grand" and the line break.
TEST(Turtle2Words, ReadingStopsAtTheLimit) {
    const struct {
        int count;
        int kept;
        bool tooLarge;
    } cases[] = {{kMaxWords - 1, kMaxWords - 1, false}, {kMaxWords, kMaxWords, true},
                 {kMaxWords + 1, kMaxWords, true},      {3 * kMaxWords, kMaxWords, true}};
    for (const auto& c : cases) {
        std::string text;
        // A line break after every tenth word makes the count run across lines.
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

// A path that cannot be opened reads like empty input: no words and an echo of one line break.
TEST(Turtle2Words, AMissingFileGivesAnEmptyLineAndNoWords) {
    std::ostringstream echo;
    EXPECT_TRUE(ReadWords("Logo3/absent-file.txt", echo).empty());
    EXPECT_EQ(echo.str(), "\n");
}

TEST(Turtle2Words, EveryFormOfACommandFileReadsTheSameWords) {
    const std::string bom = "\xEF\xBB\xBF";
    const Words expected = {"AV", "100", "TD", "90", "AV", "50"};
    const struct {
        const char* file;
        std::string bytes;
    } cases[] = {
        {"words_lf.txt", "AV 100\nTD 90\nAV 50\n"},
        // A mark glued to the first word used to make it an unknown command.
        {"words_mark.txt", bom + "AV 100\nTD 90\nAV 50\n"},
        {"words_crlf.txt", "AV 100\r\nTD 90\r\nAV 50\r\n"},
        {"words_cr.txt", "AV 100\rTD 90\rAV 50\r"},
        {"words_mark_cr.txt", bom + "AV 100\rTD 90\rAV 50"},
        {"words_mark_line.txt", bom + "\nAV 100 TD 90 AV 50"},
    };
    for (const auto& c : cases) {
        // The file is written in binary so that CR bytes and the three-byte mark reach the reader
        // exactly as given.
        std::ofstream(c.file, std::ios::binary) << c.bytes;
        std::ostringstream echo;
        const Words words = ReadWords(c.file, echo);   // from the file, as the program reads it
        EXPECT_EQ(words, expected) << c.file;
        EXPECT_EQ(echo.str(), "AV 100 TD 90 AV 50 \n") << c.file;
        // Running the words shows they work as commands, including the first word after a mark.
        TurtleRun run(words);
        EXPECT_EQ(run.Messages(), "") << c.file;
        // AV 100 and AV 50 give 150 one-pixel lines; TD 90 draws nothing.
        EXPECT_EQ(run.Steps(), 150) << c.file;
    }
}

// The three mark bytes are dropped only when all of them open the input. Two of them, or a full
// mark after the first word, stay part of their word.
TEST(Turtle2Words, OnlyAWholeMarkAtTheStartIsSkipped) {
    const struct {
        std::string text;
        Words words;
    } cases[] = {
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB", {"\xEF\xBB"}},                       // too short to be a mark: kept
        {"\xEF\xBB" "AV 1", {"\xEF\xBB" "AV", "1"}},     // not a mark: kept
        {"AV \xEF\xBB\xBF" "1", {"AV", "\xEF\xBB\xBF" "1"}},   // inside the text: kept
        {"AV", {"AV"}},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        std::ostringstream echo;
        EXPECT_EQ(ReadWords(in, echo), c.words) << c.text;
    }
}
