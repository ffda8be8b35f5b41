// Which folder the launcher takes for its run directory, whatever folder it
// is started from and by whatever path.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "run_directory.h"

namespace {

// A bundle in run/, a folder of links to it in links/ (one of them a link to
// a link), another launcher in other/, and self: the link the system gives to
// the running executable.
class RunDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "run-directory-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        char full[PATH_MAX];
        ASSERT_NE(realpath(name, full), nullptr);
        root = full;
        for (const char* folder : {"/run", "/links", "/other"}) mkdir((root + folder).c_str(), 0755);
        std::ofstream(root + "/run/launcher") << "the running launcher";
        std::ofstream(root + "/other/launcher") << "another launcher";
        ASSERT_EQ(symlink((root + "/run/launcher").c_str(), (root + "/links/launcher").c_str()), 0);
        ASSERT_EQ(symlink("launcher", (root + "/links/again").c_str()), 0);
        ASSERT_EQ(symlink((root + "/run/launcher").c_str(), (root + "/self").c_str()), 0);
    }
    void TearDown() override {
        for (const char* file : {"/run/launcher", "/other/launcher", "/links/launcher", "/links/again", "/self"})
            std::remove((root + file).c_str());
        for (const char* folder : {"/run", "/links", "/other", ""}) rmdir((root + folder).c_str());
    }
    std::string root;
};

// However it was started, the launcher runs from the folder of the file that
// runs: a link to it in another folder does not move it there.
TEST_F(RunDirectoryTest, TheFolderOfTheRealExecutableWhateverPathStartedIt) {
    const std::string here = root.substr(root.rfind('/') + 1);  // root, relative to the working directory
    for (const std::string& started :
         {root + "/run/launcher", here + "/run/launcher", root + "/links/launcher", here + "/links/launcher",
          root + "/links/again", std::string("launcher"), std::string(""), root + "/other/launcher",
          root + "/nowhere/launcher", root + "/run"})
        EXPECT_EQ(RunDirectory(started, root + "/self"), root + "/run") << started;
    // self followed through every link on its way.
    EXPECT_EQ(RunDirectory("launcher", root + "/links/again"), root + "/run");
}

// When self cannot be followed, the path it was started by tells, links
// followed; a bare name tells nothing.
TEST_F(RunDirectoryTest, OtherwiseThePathItWasStartedByOrNothing) {
    const std::string noSelf = root + "/no-such-link";
    EXPECT_EQ(RunDirectory(root + "/links/again", noSelf), root + "/run");
    EXPECT_EQ(RunDirectory(root + "/other/launcher", noSelf), root + "/other");
    EXPECT_EQ(RunDirectory("launcher", noSelf), "");
    EXPECT_EQ(RunDirectory(root + "/nowhere/launcher", noSelf), "");
    // A link to a file that is gone still names its folder, as the system's
    // link to a deleted executable does.
    ASSERT_EQ(symlink("/gone/launcher", (root + "/self-gone").c_str()), 0);
    EXPECT_EQ(RunDirectory("launcher", root + "/self-gone"), "/gone");
    std::remove((root + "/self-gone").c_str());
}

TEST(RunDirectory, TheSystemsLinkToTheRunningExecutable) {
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    std::string path(exe, static_cast<std::size_t>(n));
    EXPECT_EQ(RunDirectory("launcher_unit_tests", "/proc/self/exe"), path.substr(0, path.rfind('/')));
    EXPECT_EQ(RunDirectory(path, "/proc/self/exe"), path.substr(0, path.rfind('/')));
}

}  // namespace
