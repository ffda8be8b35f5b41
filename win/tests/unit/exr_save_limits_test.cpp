// An EXR save under a file-size limit, or with a temporary folder too small
// for the file the image library's EXR coder writes there: the OpenEXR
// library's write fails, and its next write then waits for ever. Every save
// ends, with the picture or with a line, and leaves no file behind.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "guarded_child.h"
#include "images/exr_file_room.h"
#include "picture_test_files.h"
#include "small_folder.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

// Saves a w by h picture, with alpha or not, to `file`; "saved", or the line.
std::string Save(const std::string& file, int w, int h, bool alpha) {
    // Widened before multiplying, so the pixel count of large pictures such as 4096 by 2048 is
    // computed in size_t.
    const size_t n = size_t(w) * size_t(h);
    std::vector<unsigned char> r(n), g(n), b(n), a(n);
    // Each channel cycles with a different modulus, so the channels differ from one another; pixel
    // 251, for example, holds r 0, g 10, b 12, a 18.
    for (size_t i = 0; i < n; ++i) r[i] = i % 251, g[i] = i % 241, b[i] = i % 239, a[i] = i % 233;
    testing::internal::CaptureStderr();
    // Anything the library prints to standard error is captured, whether the save succeeds or not.
    bool ok = alpha ? SaveAlphaColorImage(file.c_str(), r.data(), g.data(), b.data(), a.data(), w, h)
                    : SaveColorImage(file.c_str(), r.data(), g.data(), b.data(), w, h);
    std::string line = testing::internal::GetCapturedStderr();
    // A success returns "saved" followed by any captured text, so a save that succeeded yet
    // printed a line does not compare equal to plain "saved".
    return ok ? "saved" + line : line;
}

// Returns -1 when stat fails, which the folder test uses to tell that no output file exists.
long FileLength(const std::string& file) {
    struct stat info;
    return stat(file.c_str(), &info) == 0 ? long(info.st_size) : -1;
}

// The length the coder's file has, as a save with no limit writes it.
TEST(ExrFileLength, IsTheLengthASaveWrites) {
    TempDir dir;
    // The limit cases derive their -1 and -2 limits from ExrFileBytes, so it is checked here
    // against real saves for each size and alpha setting.
    const struct {
        int w, h;
        bool alpha;
    } sizes[] = {{1, 1, false}, {1, 1, true}, {64, 64, false}, {100, 7, true}, {500, 500, false}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h) + (s.alpha ? " with alpha" : ""));
        const std::string file = dir.File("a.exr");
        // Each save runs in its own child process; the same file name is reused, so each case
        // overwrites the previous file.
        ASSERT_EQ(unit_support::ReadInChild([&] { return Save(file, s.w, s.h, s.alpha); }, {20, 1024}), "saved");
        EXPECT_EQ(FileLength(file), long(ExrFileBytes(s.w, s.h, s.alpha)));
    }
}

struct LimitCase {
    const char* name;
    int w, h;
    bool alpha;
    long limitBytes;  // the file-size limit; -1: the file's own length, -2: one byte less
    const char* said;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class ExrSaveUnderFileSizeLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ExrSaveUnderFileSizeLimit, EndsWithThePictureOrTheLine) {
    const LimitCase& c = GetParam();
    TempDir dir;
    const std::string file = dir.File("out.exr"), temporary = dir.File("temporary");
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    const long length = long(ExrFileBytes(c.w, c.h, c.alpha));
    // Turns the -1 and -2 markers into byte counts; for 300 by 200 with alpha, the limit becomes
    // ExrFileBytes(300, 200, true) or one byte less.
    const long bytes = c.limitBytes == -1 ? length : c.limitBytes == -2 ? length - 1 : c.limitBytes;
    std::string said = unit_support::ReadInChild(
        [&] {
            setenv("MAGICK_TEMPORARY_PATH", temporary.c_str(), 1);
            // Soft and hard limits are both set, and only in the child, so the test process keeps
            // its own limit.
            rlimit limit = {rlim_t(bytes), rlim_t(bytes)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("<no limit>");
            return Save(file, c.w, c.h, c.alpha);
        },
        {20, 1024});
    // A failure is expected as one line naming the file and ending in the system's error text,
    // such as "File too large".
    const std::string expected = c.said == std::string("saved")
                                     ? "saved"
                                     : "Caught exception: unable to write image `" + file + "': " + c.said + "\n";
    EXPECT_EQ(said, expected);
    const std::vector<std::string> saved = {"out.exr", "temporary"}, refused = {"temporary"};
    // The test folder holds out.exr only after a success; after a failure only the temporary
    // folder remains, and that folder must be empty either way.
    EXPECT_EQ(FolderNames(dir.File("")), c.said == std::string("saved") ? saved : refused);
    EXPECT_EQ(FolderNames(temporary), std::vector<std::string>{});
}

// Two pictures sit under limits below their length, and one 300 by 200 picture sits at exactly its
// length and one byte under it, so success and failure are a single byte apart.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ExrSaveUnderFileSizeLimit,
    ::testing::Values(LimitCase{"500_by_500_under_1000_blocks", 500, 500, false, 1000 * 1024, "File too large"},
                      LimitCase{"64_by_64_under_20_blocks", 64, 64, false, 20 * 1024, "File too large"},
                      LimitCase{"bound_under_20000_blocks", 4096, 2048, true, 20000 * 1024, "File too large"},
                      LimitCase{"one_byte_short", 300, 200, true, -2, "File too large"},
                      LimitCase{"its_own_length", 300, 200, true, -1, "saved"}),
    [](const auto& info) { return std::string(info.param.name); });

// A temporary folder of 64 KiB of the child's own (a file system in memory,
// mounted in a mount namespace of its own), with `filled` bytes taken.
struct FolderCase {
    const char* name;
    int w, h;
    long filled;
    const char* said;
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class ExrSaveWithSmallTemporaryFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ExrSaveWithSmallTemporaryFolder, EndsWithThePictureOrTheLine) {
    const FolderCase& c = GetParam();
    TempDir dir;
    const std::string file = dir.File("out.exr"), temporary = dir.File("temporary");
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    std::string said = unit_support::ReadInChild(
        [&] {
            // MountSmallFolder returns an empty string on success; any other text becomes a marker
            // that the parent turns into a skip.
            if (!MountSmallFolder(temporary).empty()) return std::string("<no folder of its own>");
            // Only the full-folder case pre-fills, and its 64 * 1024 bytes take the whole folder.
            if (c.filled > 0) {
                int fd = open((temporary + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
                std::string bytes(size_t(c.filled), 'f');
                // A short or failed write returns a marker instead, so the test fails outright
                // rather than measuring a folder with the wrong room.
                if (fd < 0 || write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
                    return std::string("<not filled>");
                close(fd);
            }
            setenv("MAGICK_TEMPORARY_PATH", temporary.c_str(), 1);
            std::string saved = Save(file, c.w, c.h, false);
            // The filler is removed before counting, so only files the save left behind are
            // counted; with no filler, the unlink simply fails.
            unlink((temporary + "/filler").c_str());
            DIR* left = opendir(temporary.c_str());
            int names = 0;
            while (left && readdir(left)) ++names;
            if (left) closedir(left);
            // Two entries are . and .., meaning the folder is empty; anything more is appended to
            // the result and breaks the comparison.
            return names == 2 ? saved : saved + " (files left in the temporary folder)";
        },
        {20, 1024});
    if (said == "<no folder of its own>") GTEST_SKIP() << "no file system of the test's own can be mounted here";
    const std::string expected = c.said == std::string("saved")
                                     ? "saved"
                                     : "Caught exception: unable to write image `" + file + "': " + c.said + "\n";
    EXPECT_EQ(said, expected);
    // Only the output file's presence is checked, since it is written to the test folder, not to
    // the small one.
    EXPECT_EQ(FileLength(file) >= 0, c.said == std::string("saved"));
}

// With the folder at 64 KiB, the cases expect a 120 by 120 picture to run out of space in an empty
// folder, a 16 by 16 one to fail in a full folder, and a 64 by 64 one to save.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ExrSaveWithSmallTemporaryFolder,
    ::testing::Values(FolderCase{"file_larger_than_the_folder", 120, 120, 0, "No space left on device"},
                      FolderCase{"full_folder", 16, 16, 64 * 1024, "No space left on device"},
                      FolderCase{"room_for_the_file_twice", 64, 64, 0, "saved"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
