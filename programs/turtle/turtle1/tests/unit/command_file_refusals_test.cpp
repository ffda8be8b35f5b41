// A command file that is no regular file ends the program as a missing one
// does ("vous vous etes trompe de nom"), at once: a named pipe used to block
// the program, a link to /dev/zero to read until memory ran out.
#include <gtest/gtest.h>

#include <fstream>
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
    special_files::Folder folder(Square);
    for (const special_files::Case& c : folder.Cases())
        EXPECT_EQ(special_files::ReadInChild([&] { return Opened(c.path); }, c.asOtherUser), "refused") << c.what;
    // Beside them, a regular file and a link to one read as they are.
    std::ofstream(folder.Path("carres.txt")) << Square;
    symlink("carres.txt", folder.Path("link.txt").c_str());
    EXPECT_EQ(Opened(folder.Path("carres.txt")), "read 2 lines");
    EXPECT_EQ(Opened(folder.Path("link.txt")), "read 2 lines");
    unlink(folder.Path("link.txt").c_str());
    unlink(folder.Path("carres.txt").c_str());
    EXPECT_EQ(Opened(folder.Path("carres.txt")), "refused");
}
