// A command file that is no regular file reads as a missing one does (an
// empty line and no words, and the menu comes back), at once: a named pipe
// used to block the program, a link to /dev/zero to read until memory ran out.
// A file past the size bound gives no words either, with the line that says
// it is too large: a sparse file of 200 GB used to be read as one endless word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "regular_file.h"
#include "special_files.h"
#include "words.h"

namespace {

const off_t TwoHundredGigabytes = 200LL << 30;

// The words read from this file, then its echo.
std::string Read(const std::string& path) {
    std::ostringstream echo;
    const Words words = ReadWords(path, echo);
    std::string text;
    for (const std::string& word : words) text += word + ",";
    return text + "|" + echo.str();
}

}  // namespace

TEST(Turtle2CommandFileRefusals, AnythingButARegularFileReadsAsAMissingFile) {
    unit_support::SpecialFiles files("AV 100\n");
    unit_support::ExpectEachReadsAs(files, "|\n", Read);
    // Beside them, a regular file and a link to one read as they are.
    EXPECT_EQ(Read(files.Write("carre.txt", "AV 100\n")), "AV,100,|AV 100 \n");
    EXPECT_EQ(Read(files.Link("link.txt", "carre.txt")), "AV,100,|AV 100 \n");
}

// A file at the bound holds "AV 100" and blanks; the others are sparse, all
// zero bytes. Each is read in a child whose memory is capped far below it.
TEST(Turtle2CommandFileRefusals, AFilePastTheBoundGivesNoWordsBeforeItIsRead) {
    unit_support::SpecialFiles files("AV 100\n");
    const unit_support::ChildGuard guard{30, 256};
    const struct {
        std::string path;
        const char* read;
    } cases[] = {
        {files.Write("bound.txt", "AV 100\n" + std::string(kMaxCommandFileBytes - 7, ' ')), "AV,100,|AV 100 \n"},
        {files.Sparse("past.txt", kMaxCommandFileBytes + 1), "|Le ficher est trop grand\n"},
        {files.Sparse("huge.txt", TwoHundredGigabytes), "|Le ficher est trop grand\n"},
    };
    // Compared by its head, all an expected text holds: a failure prints no megabyte of a word.
    for (const auto& c : cases)
        EXPECT_EQ(unit_support::ReadInChild([&] { return Read(c.path); }, guard).substr(0, 200), c.read) << c.path;
    // A file that grows past the bound once opened is read up to the bound:
    // its zero bytes make one last word, cut there.
    const std::string growing = files.Write("growing.txt", "AV 100\n");
    RegularFileStream file(growing, kMaxCommandFileBytes);
    ASSERT_EQ(::truncate(growing.c_str(), TwoHundredGigabytes), 0);
    EXPECT_EQ(unit_support::ReadInChild(
                  [&] {
                      std::ostringstream echo;
                      const Words words = ReadWords(file, echo);
                      return std::to_string(words.size()) + " words, the last of " +
                             std::to_string(words.back().size()) + " bytes";
                  },
                  guard),
              "3 words, the last of " + std::to_string(kMaxCommandFileBytes - 7) + " bytes");
}
