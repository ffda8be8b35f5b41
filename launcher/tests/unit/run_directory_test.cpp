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

// A bundle in run/, a folder of links to it in links/, another launcher in
// other/, and self: the link the system gives to the running executable.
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
        ASSERT_EQ(symlink((root + "/run/launcher").c_str(), (root + "/self").c_str()), 0);
    }
    void TearDown() override {
        for (const char* file : {"/run/launcher", "/other/launcher", "/links/launcher", "/self"})
            std::remove((root + file).c_str());
        for (const char* folder : {"/run", "/links", "/other", ""}) rmdir((root + folder).c_str());
    }
    std::string root;
};

TEST_F(RunDirectoryTest, TheFolderOfTheExecutableItWasStartedAs) {
    const std::string here = root.substr(root.rfind('/') + 1);  // root, relative to the working directory
    struct Case {
        std::string started, want;
    } cases[] = {
        {root + "/run/launcher", root + "/run"},
        {here + "/run/launcher", here + "/run"},         // a relative path from the working directory
        {root + "/links/launcher", root + "/links"},     // a link to the executable: the links' folder
        {"launcher", root + "/run"},                     // a bare name found on PATH
        {"", root + "/run"},
        {root + "/other/launcher", root + "/run"},       // not the file that runs
        {root + "/nowhere/launcher", root + "/run"},
        {root + "/run", root + "/run"},                  // a folder
    };
    for (const Case& c : cases) EXPECT_EQ(RunDirectory(c.started, root + "/self"), c.want) << c.started;
}

TEST_F(RunDirectoryTest, OtherwiseTheFolderTheLinkLeadsToOrNothing) {
    ASSERT_EQ(symlink("/launcher", (root + "/self-at-top").c_str()), 0);
    EXPECT_EQ(RunDirectory("launcher", root + "/self-at-top"), "/");
    std::remove((root + "/self-at-top").c_str());
    EXPECT_EQ(RunDirectory("launcher", root + "/no-such-link"), "");
    EXPECT_EQ(RunDirectory(root + "/other/launcher", root + "/run/launcher"), "");  // not a link
    // The path it was started by still tells when it is the executable.
    EXPECT_EQ(RunDirectory(root + "/run/launcher", root + "/run/launcher"), root + "/run");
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
