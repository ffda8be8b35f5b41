#include "run_directory.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Both paths, links followed, lead to one file.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

std::string RunDirectory(const std::string& started, const std::string& self) {
    if (started.find('/') != std::string::npos && SameFile(started, self)) return FolderOf(started);
    char target[4096];
    ssize_t n = readlink(self.c_str(), target, sizeof target - 1);
    if (n <= 0) return "";
    return FolderOf(std::string(target, static_cast<std::size_t>(n)));
}
