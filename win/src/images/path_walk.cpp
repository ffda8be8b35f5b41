// Walking a path name by name from open folders, following symbolic links
// only where the rule on sticky folders lets them be followed.
#include "images/path_walk.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <utility>

#include "core/standard_hold.h"

namespace {

// As many links as the kernel follows in one path.
const int kMostLinks = 40;

// A link the rule does not let be followed, told apart from a folder that
// may not be searched (EACCES too).
const int kRefused = -1;

// The names of a path, in their order; empty names (of "//") left out.
std::deque<std::string> NamesOf(const std::string& path) {
    std::deque<std::string> names;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

// Makes `folder` the folder a path starts from: the root for a path that
// starts with '/', else the current folder.
int OpenStart(const std::string& path, Descriptor& folder) {
    int fd = AboveStandard(open(!path.empty() && path[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (fd < 0) return errno;
    std::swap(folder.fd, fd);
    if (fd >= 0) close(fd);
    return 0;
}

// Opens what stands at `name` in the folder as it is: a link is opened as
// the link, not followed.
int Look(int folder, const std::string& name, Descriptor& at, struct stat& info) {
    at.fd = AboveStandard(openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (at.fd < 0 || fstat(at.fd, &info) != 0) return errno;
    return 0;
}

// Whether a symbolic link found in a folder may be followed. In a folder
// anyone may write in but only owners may rename in, only the process's own
// links and those of the folder's owner are followed, as the kernel decides
// where it guards such links.
bool MayFollow(const struct stat& folder, const struct stat& link) {
    if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
    return link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// Whether a link found in `folder` may be followed: not one link too many,
// and allowed by the rule.
int Admit(int folder, const struct stat& info, int& links) {
    if (++links > kMostLinks) return ELOOP;
    struct stat where;
    if (fstat(folder, &where) != 0) return errno;
    return MayFollow(where, info) ? 0 : kRefused;
}

// The path a link (opened by Look) holds.
int ReadText(const Descriptor& link, std::string& target) {
    target.assign(PATH_MAX, '\0');
    // The link read is the very one looked at, whatever stands at its name now.
    ssize_t length = readlinkat(link.fd, "", &target[0], target.size());
    if (length < 0) return errno;
    if (length == 0 || size_t(length) >= target.size()) return length == 0 ? ENOENT : ENAMETOOLONG;
    target.resize(size_t(length));
    return 0;
}

// The path a link (opened by Look in `folder`) holds, if it may be followed
// and is not one link too many.
int ReadLink(int folder, const Descriptor& link, const struct stat& info, int& links, std::string& target) {
    if (int error = Admit(folder, info, links)) return error;
    return ReadText(link, target);
}

// Whether a folder lies in the process file system, whose links only the
// kernel follows.
bool InProcessFiles(int folder) {
    struct statfs where;
    return fstatfs(folder, &where) == 0 && where.f_type == PROC_SUPER_MAGIC;
}

// Walks `names` from `folder`, each a folder or a link that leads to one;
// `folder` ends as the last of them.
int WalkFolders(Descriptor& folder, std::deque<std::string> names, int& links) {
    while (!names.empty()) {
        std::string name = names.front();
        names.pop_front();
        Descriptor at(-1);
        struct stat info;
        if (int error = Look(folder.fd, name, at, info)) return error;
        if (S_ISDIR(info.st_mode)) {
            std::swap(folder.fd, at.fd);
            continue;
        }
        if (!S_ISLNK(info.st_mode)) return ENOTDIR;
        if (InProcessFiles(folder.fd)) {
            // The kernel's link, followed by the kernel, to the folder it leads to.
            if (int error = Admit(folder.fd, info, links)) return error;
            Descriptor next(openat(folder.fd, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (next.fd < 0) return errno;
            std::swap(folder.fd, next.fd);
            continue;
        }
        std::string target;
        if (int error = ReadLink(folder.fd, at, info, links, target)) return error;
        std::deque<std::string> more = NamesOf(target);
        names.insert(names.begin(), more.begin(), more.end());
        if (target[0] == '/')
            if (int error = OpenStart(target, folder)) return error;
    }
    return 0;
}

// Follows the link `at`, looked at by FollowName at the end's name, by the
// path it holds: its folders are walked, and the end moves to its last name,
// to be looked at in turn. A link ending in '/' leads to a folder, the last
// name then ".".
int FollowText(NameEnd& end, const Descriptor& at) {
    std::string target;
    if (int error = ReadLink(end.folder.fd, at, end.info, end.links, target)) return error;
    std::deque<std::string> names = NamesOf(target);
    end.name = ".";
    if (target.back() != '/' && !names.empty()) {
        end.name = names.back();
        names.pop_back();
    }
    if (target[0] == '/')
        if (int error = OpenStart(target, end.folder)) return error;
    return WalkFolders(end.folder, names, end.links);
}

}  // namespace

Place PlaceOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

int OpenFolderOnPath(const std::string& path, Descriptor& folder) {
    int links = 0;
    if (int error = OpenStart(path, folder)) return error;
    int error = WalkFolders(folder, NamesOf(path), links);
    return error == kRefused ? EACCES : error;
}

int FollowName(int folder, const std::string& name, NameEnd& end) {
    end.folder.fd = fcntl(folder, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (end.folder.fd < 0) return errno;
    end.name = name;
    end.links = 0;
    for (;;) {
        Descriptor at(-1);
        // What cannot be looked at counts as nothing there, as for a link
        // that leads nowhere: the save then fails or replaces the name itself.
        end.error = Look(end.folder.fd, end.name, at, end.info);
        end.found = end.error == 0;
        end.processFiles = InProcessFiles(end.folder.fd);
        if (!end.found || !S_ISLNK(end.info.st_mode)) return 0;
        int error = 0;
        if (end.processFiles) {
            // The kernel's link, followed by the kernel: what it leads to stands at the end.
            error = Admit(end.folder.fd, end.info, end.links);
            if (error == 0 && fstatat(end.folder.fd, end.name.c_str(), &end.info, 0) == 0) {
                // A standard descriptor the program closed, held by the library, is not open for it.
                if (IsClosedStandardHold(end.info)) {
                    end.found = false;
                    end.error = ENOENT;
                }
                return 0;
            }
            if (error == 0) error = errno;
        } else {
            error = FollowText(end, at);
        }
        if (error == kRefused) return EACCES;
        if (error != 0) {
            end.found = false;
            end.error = error;
            return 0;
        }
    }
}

int FollowPath(const std::string& path, NameEnd& end) {
    Place place = PlaceOf(path);
    Descriptor folder(-1);
    if (int error = OpenFolderOnPath(place.folder, folder)) return error;
    return FollowName(folder.fd, place.name.empty() ? "." : place.name, end);
}

int OpenEnd(const NameEnd& end, int flags) {
    if (!end.processFiles) flags |= O_NOFOLLOW;
    return openat(end.folder.fd, end.name.c_str(), flags | O_CLOEXEC);
}
