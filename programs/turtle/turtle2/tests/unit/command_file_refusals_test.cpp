// A command file that is no regular file reads as a missing one does (an
// empty line and no words, and the menu comes back), at once: a named pipe
// used to block the program, a link to /dev/zero to read until memory ran out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "special_files.h"
#include "words.h"

namespace {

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
