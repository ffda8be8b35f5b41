#include "link_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>

namespace {

// As many links as the kernel follows in one path.
const int MostLinks = 40;

// Puts the names of path in front of those still to walk, in their order.
void WalkFirst(const std::string& path, std::deque<std::string>& names) {
    std::deque<std::string> first;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        if (slash > start)
            first.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    names.insert(names.begin(), first.begin(), first.end());
}

std::string Joined(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The kernel's rule: a link in a sticky folder anyone may write is followed
// only by its owner, or when the folder's owner owns it too.
bool MayFollow(const std::string& folder, const struct stat& link) {
    struct stat where;
    if (::stat(folder.empty() ? "." : folder.c_str(), &where) != 0)
        return false;
    const bool open = (where.st_mode & S_ISVTX) && (where.st_mode & S_IWOTH);
    return !open || link.st_uid == ::geteuid() || link.st_uid == where.st_uid;
}

}  // namespace

int FollowLinks(const std::string& path, std::string* target) {
    if (path.empty()) {
        *target = path;
        return 0;
    }
    std::deque<std::string> left;
    WalkFirst(path, left);
    // The path walked so far, without links: the kernel takes its ".." as
    // they stand, each the parent of a real folder.
    std::string walked = path[0] == '/' ? "/" : "";
    int links = 0;
    while (!left.empty()) {
        const std::string name = left.front();
        left.pop_front();
        const std::string next = Joined(walked, name);
        struct stat info;
        // What cannot be looked at is left to the open, which fails alike.
        if (name == "." || name == ".." || ::lstat(next.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            walked = next;
            continue;
        }
        if (++links > MostLinks)
            return ELOOP;
        if (!MayFollow(walked, info))
            return EACCES;
        std::string to(PATH_MAX, '\0');
        const ssize_t length = ::readlink(next.c_str(), &to[0], to.size());
        if (length <= 0)
            return length < 0 ? errno : ENOENT;
        to.resize(static_cast<size_t>(length));
        WalkFirst(to, left);
        if (to[0] == '/')
            walked = "/";
    }
    *target = walked.empty() ? "." : walked;
    return 0;
}
