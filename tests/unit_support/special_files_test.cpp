// The special files (and the sparse one) are what their names say, the unreadable one stops the
// reader even when the tests run as root, and the folder goes with all it holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "guarded_child.h"
#include "special_files.h"

namespace {

// What stat says of a name, following links, and of the name itself.
std::string Kind(const std::string& path) {
    struct stat at, self;
    if (lstat(path.c_str(), &self) != 0) return std::strerror(errno);
    std::string kind = S_ISLNK(self.st_mode) ? "link to " : "";
    if (stat(path.c_str(), &at) != 0) return kind + std::strerror(errno);
    if (S_ISDIR(at.st_mode)) return kind + "folder";
    if (S_ISFIFO(at.st_mode)) return kind + "pipe";
    if (S_ISCHR(at.st_mode)) return kind + "device";
    if (S_ISREG(at.st_mode)) return kind + ((at.st_mode & 0777) == 0 ? "file nobody may read" : "file");
    return kind + "other";
}

}  // namespace

TEST(SpecialFiles, AreWhatTheirNamesSay) {
    unit_support::SpecialFiles files("text\n");
    const std::string kinds[] = {"folder", std::string("link to ") + std::strerror(ENOENT),
                                 std::string("link to ") + std::strerror(ELOOP), "pipe", "link to device",
                                 "file nobody may read"};
    const auto cases = files.Cases();
    ASSERT_EQ(cases.size(), 6u);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Kind(cases[i].path), kinds[i]) << cases[i].what;
    EXPECT_EQ(Kind(files.Link("link", files.Write("regular", "text\n"))), "link to file");
    // The sparse file is as long as asked and takes (almost) no room on the disk.
    struct stat sparse;
    ASSERT_EQ(stat(files.Sparse("sparse", 200LL << 30).c_str(), &sparse), 0);
    EXPECT_EQ(sparse.st_size, 200LL << 30);
    EXPECT_LT(sparse.st_blocks, 64);
}

TEST(SpecialFiles, TheUnreadableOneStopsItsReaderEvenForRoot) {
    unit_support::SpecialFiles files("text\n");
    const unit_support::SpecialFile locked = files.Cases().back();
    ASSERT_TRUE(locked.asOtherUser);
    const auto opened = [](const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY);
        if (fd < 0) return std::string(std::strerror(errno));
        close(fd);
        return std::string("opened");
    };
    EXPECT_EQ(unit_support::ReadInChild(locked, opened), std::strerror(EACCES));
    EXPECT_EQ(opened(files.Write("regular", "text\n")), "opened");
}

TEST(SpecialFiles, TheFolderGoesWithAllItHolds) {
    std::string folder;
    {
        unit_support::SpecialFiles files("text\n");
        folder = files.Path("");
        files.Write("regular", "text\n");
        files.Link("link", "regular");
        files.Write("folder/inside", "text\n");
        ASSERT_EQ(Kind(folder), "folder");
    }
    EXPECT_EQ(Kind(folder), std::strerror(ENOENT));
}
