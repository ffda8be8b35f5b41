// Names in the test's working folder that are no regular file: what a route
// finder must take for a network file it cannot open.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "guarded_child.h"

struct SpecialFile {
    std::string what;   // for the test's messages
    std::string path;
};

// Makes, under names that start with `stem`: a folder, a link to nothing, a
// link to itself, a named pipe with no writer, a link to /dev/zero, and (unless
// the test runs as root, whom permissions do not stop) a file nobody may read.
// Whatever a previous run left under these names is replaced.
inline std::vector<SpecialFile> MakeSpecialFiles(const std::string& stem) {
    std::vector<SpecialFile> made = {
        {"folder", stem + "_folder"},
        {"dangling link", stem + "_dangling"},
        {"looping link", stem + "_loop"},
        {"named pipe", stem + "_fifo"},
        {"link to /dev/zero", stem + "_zero"},
    };
    for (const SpecialFile& f : made) {
        ::rmdir(f.path.c_str());
        ::unlink(f.path.c_str());
    }
    ::mkdir(made[0].path.c_str(), 0755);
    ::symlink((stem + "_nowhere").c_str(), made[1].path.c_str());
    ::symlink(made[2].path.c_str(), made[2].path.c_str());
    ::mkfifo(made[3].path.c_str(), 0644);
    ::symlink("/dev/zero", made[4].path.c_str());
    if (::geteuid() != 0) {
        SpecialFile locked{"unreadable file", stem + "_unreadable"};
        ::unlink(locked.path.c_str());
        if (FILE* f = std::fopen(locked.path.c_str(), "w")) {
            std::fputs("1:Est:A:100:600:5h30:0h40\n", f);
            std::fclose(f);
        }
        ::chmod(locked.path.c_str(), 0);
        made.push_back(locked);
    }
    return made;
}

// For each special file, `refused(path)` reads it as the finder reads its
// network file and says whether that read like a missing file. Each runs in a
// child, so that a reader that blocks or reads without end fails its case, not
// the test run.
inline void ExpectEachReadsLikeAMissingFileAndAtOnce(const std::string& stem,
                                                      const std::function<bool(const std::string&)>& refused) {
    for (const SpecialFile& f : MakeSpecialFiles(stem)) {
        ChildEnd end = RunGuarded([&] { return refused(f.path) ? 0 : 1; }, 5.0, 512);
        EXPECT_TRUE(end.ExitedWith(0)) << f.what << ": " << end.Describe();
    }
}

// A link, named after `stem`, to a network file holding `text`; its name.
inline std::string LinkToANetworkFile(const std::string& stem, const std::string& text) {
    std::string target = stem + "_linked.txt", link = stem + "_link.txt";
    if (FILE* f = std::fopen(target.c_str(), "w")) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    ::unlink(link.c_str());
    EXPECT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link;
    return link;
}
