// A folder made a small file system of its own, for tests of what a picture
// call does when its temporary folder runs out of room. Called in a guarded
// child: the mount lives in a mount namespace of the child's own, so nothing
// of it is seen outside the child, and it goes with the child.
#pragma once
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace picture_test {

// Mounts a file system in memory of 64 KiB on `folder`: "" when it is there,
// else why not. Without the right to mount, in a user namespace of its own.
inline std::string MountSmallFolder(const std::string& folder) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("no namespace: ") + std::strerror(errno);
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    // Nothing mounted from here on is seen outside the child.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("no private mounts: ") + std::strerror(errno);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        return std::string("no mount: ") + std::strerror(errno);
    return "";
}

}  // namespace picture_test
