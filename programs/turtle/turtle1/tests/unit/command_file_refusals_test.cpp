// A command file that is no regular file ends the program as a missing one
// does ("vous vous etes trompe de nom"), at once: a named pipe used to block
// the program, a link to /dev/zero to read until memory ran out. So does a
// file past the size bound, after a line that says why: a sparse file of
// 200 GB used to be read whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "command_text.h"
#include "menu.h"
#include "special_files.h"

namespace {

const char* const Square = "repete 4 { av x 40 x td x 90 x }\n";
const off_t TwoHundredGigabytes = 200LL << 30;

// What the program gets from this file: refused, with the line it printed if
// any, or the lines it reads.
std::string Opened(const std::string& path) {
    std::ostringstream out;
    const std::unique_ptr<std::istream> file = OpenCommandFile(path, out);
    if (!file) return out.str().empty() ? "refused" : "refused: " + out.str();
    return "read " + std::to_string(ReadProgramText(*file, out).size()) + " lines";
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

// Each file is sparse, all zero bytes; it is read in a child whose memory is
// capped far below it.
TEST(Turtle1CommandFileRefusals, AFilePastTheBoundIsRefusedBeforeItIsRead) {
    unit_support::SpecialFiles files(Square);
    const unit_support::ChildGuard guard{30, 256};
    const std::string tooLarge = "refused: probleme: le fichier est trop grand (plus de 1 Mo): ";
    const std::string bound = files.Sparse("bound.txt", kMaxCommandFileBytes);
    const std::string past = files.Sparse("past.txt", kMaxCommandFileBytes + 1);
    const std::string huge = files.Sparse("huge.txt", TwoHundredGigabytes);
    const struct {
        std::string path, opened;
    } cases[] = {
        {bound, "read 1 lines"},
        {past, tooLarge + past + "\n"},
        {huge, tooLarge + huge + "\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unit_support::ReadInChild([&] { return Opened(c.path); }, guard), c.opened) << c.path;
    // A file that grows past the bound once opened is read up to the bound.
    const std::string growing = files.Write("growing.txt", Square);
    std::ostringstream out;
    const std::unique_ptr<std::istream> file = OpenCommandFile(growing, out);
    ASSERT_TRUE(file);
    ASSERT_EQ(::truncate(growing.c_str(), TwoHundredGigabytes), 0);
    EXPECT_EQ(unit_support::ReadInChild([&] { return std::to_string(CommandText(*file).size()); }, guard),
              std::to_string(kMaxCommandFileBytes));
}
