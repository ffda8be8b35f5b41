// A command file that is no regular file ends the program as a missing one
// does ("vous vous etes trompe de nom"), at once: a named pipe used to block
// the program, a link to /dev/zero to read until memory ran out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "menu.h"
#include "special_files.h"

namespace {

const char* const Square = "repete 4 { av x 40 x td x 90 x }\n";

// What the program gets from this file: refused, or the lines it reads.
std::string Opened(const std::string& path) {
    const std::unique_ptr<std::istream> file = OpenCommandFile(path);
    if (!file) return "refused";
    std::ostringstream echo;
    return "read " + std::to_string(ReadProgramText(*file, echo).size()) + " lines";
}

}  // namespace

TEST(Turtle1CommandFileRefusals, AnythingButARegularFileIsRefusedAtOnce) {
    unit_support::SpecialFiles files(Square);
    unit_support::ExpectEachReadsAs(files, "refused", Opened);
    // Beside them, a regular file and a link to one read as they are.
    const std::string square = files.Write("carres.txt", Square);
    EXPECT_EQ(Opened(square), "read 2 lines");
    EXPECT_EQ(Opened(files.Link("link.txt", "carres.txt")), "read 2 lines");
    unlink(square.c_str());
    EXPECT_EQ(Opened(square), "refused");
}
