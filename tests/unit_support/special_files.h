// What may stand where a data file is expected without being one: a folder, a
// dangling or looping link, a named pipe, a link to /dev/zero, a file the
// reader may not read; and, on demand, a huge sparse file. A reader meets each of them in a guarded child
// (guarded_child.h), so that one that blocks on the pipe or reads /dev/zero
// without end fails its case instead of hanging the test run.
#pragma once
#include <ftw.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "guarded_child.h"

namespace unit_support {

struct SpecialFile {
    std::string what;   // "a folder", ...: for the test's messages
    std::string path;
    bool asOtherUser;   // to be read as another user than root, who reads every file
};

// A fresh folder under /tmp holding one of each, removed with all it holds when
// the object goes. `regularText` is what the unreadable file holds: text the
// reader would take without complaint if permissions did not stop it.
class SpecialFiles {
public:
    explicit SpecialFiles(const std::string& regularText) {
        char pattern[] = "/tmp/special-files-XXXXXX";
        if (!::mkdtemp(pattern)) {
            ADD_FAILURE() << "no folder for the special files";
            return;
        }
        path_ = pattern;
        ::chmod(path_.c_str(), 0755);   // user 65534 must reach the files inside
        // A case that could not be made would pass for a missing file: each must be there.
        EXPECT_EQ(::mkdir(Path("folder").c_str(), 0755), 0);
        EXPECT_EQ(::symlink("absent.txt", Path("dangling").c_str()), 0);
        EXPECT_EQ(::symlink("looping", Path("looping").c_str()), 0);
        EXPECT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
        EXPECT_EQ(::symlink("/dev/zero", Path("zero").c_str()), 0);
        Write("unreadable", regularText);
        EXPECT_EQ(::chmod(Path("unreadable").c_str(), 0), 0);
    }
    ~SpecialFiles() {
        if (path_.empty()) return;
        ::nftw(path_.c_str(), [](const char* path, const struct stat*, int, FTW*) { return std::remove(path); }, 16,
               FTW_DEPTH | FTW_PHYS);
    }
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }

    // Every case, in this order: a folder, a dangling link, a looping link, a
    // named pipe, a link to /dev/zero, an unreadable file.
    std::vector<SpecialFile> Cases() const {
        return {{"a folder", Path("folder"), false},       {"a dangling link", Path("dangling"), false},
                {"a looping link", Path("looping"), false}, {"a named pipe", Path("fifo"), false},
                {"a link to /dev/zero", Path("zero"), false}, {"an unreadable file", Path("unreadable"), true}};
    }

    // A regular file named `name` beside the cases, holding `text`; its path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream out(Path(name), std::ios::binary);
        out << text;
        EXPECT_TRUE(out.good()) << Path(name);
        return Path(name);
    }

    // A link named `name` beside the cases, to `target` as written (a name in
    // this folder, or a full path); its path.
    std::string Link(const std::string& name, const std::string& target) const {
        EXPECT_EQ(::symlink(target.c_str(), Path(name).c_str()), 0) << Path(name);
        return Path(name);
    }

    // A regular file named `name` beside the cases, `size` bytes long and
    // taking no room on the disk (every byte a hole, read as a zero); its path.
    // It stands where a data file is expected, to show that a file too large
    // for its reader is refused before it is read.
    std::string Sparse(const std::string& name, long long size) const {
        const std::string path = Write(name, "");
        EXPECT_EQ(::truncate(path.c_str(), size), 0) << path;
        return path;
    }

private:
    std::string path_;
};

// What `reading` gives of the case's path, read in a child under `guard`, as
// another user where the case asks it; or how the child ended.
inline std::string ReadInChild(const SpecialFile& file, const std::function<std::string(const std::string&)>& reading,
                               ChildGuard guard = {}) {
    guard.asOtherUser = file.asOtherUser;
    return ReadInChild([&] { return reading(file.path); }, guard);
}

// Reads every case so, and expects `wanted` of each.
inline void ExpectEachReadsAs(const SpecialFiles& files, const std::string& wanted,
                              const std::function<std::string(const std::string&)>& reading, ChildGuard guard = {}) {
    for (const SpecialFile& file : files.Cases()) EXPECT_EQ(ReadInChild(file, reading, guard), wanted) << file.what;
}

}  // namespace unit_support
