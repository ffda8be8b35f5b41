// A command file that is no regular file reads as a missing one does (an
// empty line and no words, and the menu comes back), at once: a named pipe
// used to block the program, a link to /dev/zero to read until memory ran out.
#include <gtest/gtest.h>

#include <fstream>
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
    special_files::Folder folder("AV 100\n");
    for (const special_files::Case& c : folder.Cases())
        EXPECT_EQ(special_files::ReadInChild([&] { return Read(c.path); }, c.asOtherUser), "|\n") << c.what;
    // Beside them, a regular file and a link to one read as they are.
    std::ofstream(folder.Path("carre.txt")) << "AV 100\n";
    symlink("carre.txt", folder.Path("link.txt").c_str());
    EXPECT_EQ(Read(folder.Path("carre.txt")), "AV,100,|AV 100 \n");
    EXPECT_EQ(Read(folder.Path("link.txt")), "AV,100,|AV 100 \n");
    unlink(folder.Path("link.txt").c_str());
    unlink(folder.Path("carre.txt").c_str());
}
