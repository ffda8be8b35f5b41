#include "run_directory.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The real file a path leads to, every link followed; empty if there is none.
std::string RealFile(const std::string& path) {
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? std::string(real) : std::string();
}

// What a link holds, for a link that realpath cannot follow: the system's link
// to a running executable whose file was deleted or replaced still names it.
std::string LinkTarget(const std::string& link) {
    char target[PATH_MAX];
    ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0 || target[0] != '/') return "";
    return std::string(target, static_cast<std::size_t>(n));
}

}  // namespace

std::string RunDirectory(const std::string& started, const std::string& self) {
    std::string executable = RealFile(self);
    if (executable.empty()) executable = LinkTarget(self);
    if (executable.empty() && started.find('/') != std::string::npos) executable = RealFile(started);
    return FolderOf(executable);
}
