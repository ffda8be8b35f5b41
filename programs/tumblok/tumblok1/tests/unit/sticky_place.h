// A folder such as /tmp, where anyone may put a file or a link: sticky,
// writable by all, owned by root. The test (root) puts in it files and links
// of chosen owners; the player, user 65534, then reads or saves there. The
// Picture() of the folder tells whether anything in it changed.
#pragma once
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The users of these tests: the player, and a third user who owns links.
const uid_t Player = 65534;
const uid_t OtherUser = 1;

struct StickyPlace {
    std::string path;

    // `parent` must let user 65534 pass.
    StickyPlace(const std::string& parent, mode_t mode = 01777) : path(parent + "/place") {
        EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
        EXPECT_EQ(::chown(path.c_str(), 0, 0), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    }

    std::string Path(const std::string& name) const { return path + "/" + name; }

    void File(const std::string& name, const std::string& text, uid_t owner, mode_t mode) const {
        std::ofstream(Path(name), std::ios::binary) << text;
        EXPECT_EQ(::chown(Path(name).c_str(), owner, owner), 0) << name;
        EXPECT_EQ(::chmod(Path(name).c_str(), mode), 0) << name;
    }

    void Link(const std::string& name, const std::string& to, uid_t owner) const {
        EXPECT_EQ(::symlink(to.c_str(), Path(name).c_str()), 0) << name;
        EXPECT_EQ(::lchown(Path(name).c_str(), owner, owner), 0) << name;
    }

    // One line per entry: its name, inode, mode and owner, and where a link
    // points or what a regular file holds.
    std::string Picture() const {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(path.c_str())) {
            while (dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.push_back(e->d_name);
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        std::ostringstream picture;
        struct stat folder = {};
        ::stat(path.c_str(), &folder);
        picture << std::oct << folder.st_mode << std::dec << " " << folder.st_uid << "\n";
        for (const std::string& name : names) {
            struct stat info = {};
            ::lstat(Path(name).c_str(), &info);
            picture << name << " " << info.st_ino << " " << std::oct << info.st_mode << std::dec << " "
                    << info.st_uid << " ";
            if (S_ISLNK(info.st_mode)) {
                char to[PATH_MAX] = {};
                const ssize_t length = ::readlink(Path(name).c_str(), to, sizeof to);
                picture << "-> " << std::string(to, std::max<ssize_t>(0, length));
            } else if (S_ISREG(info.st_mode)) {
                std::ifstream in(Path(name), std::ios::binary);
                std::ostringstream bytes;   // an empty file would fail the picture itself
                bytes << in.rdbuf();
                picture << bytes.str();
            }
            picture << "\n";
        }
        return picture.str();
    }
};
