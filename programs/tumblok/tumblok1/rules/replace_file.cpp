#include "replace_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "in_place_write.h"
#include "temporary_beside.h"

namespace {

ReplaceStepHook stepHook = nullptr;

void Reached(ReplaceStep step) {
    if (stepHook)
        stepHook(step);
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path leads to: itself, or where its symbolic links point (even
// to a file that does not exist yet). Empty after too many links.
std::string FinalTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), &target[0], target.size());
        if (n <= 0)
            return path;
        target.resize(static_cast<size_t>(n));
        path = target[0] == '/' ? target : DirectoryOf(path) + "/" + target;
    }
    return std::string();
}

// The folder of the file, open for the calls made relative to it: the names
// in it are then short, whatever the length of the path. Only a folder that
// may be read can be flushed to the disk.
struct Folder {
    int fd = -1;
    bool readable = false;
    ~Folder() {
        if (fd >= 0)
            ::close(fd);
    }
    int Open(const std::string& path) {
        fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        readable = fd >= 0;
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        return fd >= 0 ? 0 : errno;
    }
};

// A refusal of the replacement itself, where writing over the file may still be allowed.
bool Refused(int error) { return error == EACCES || error == EPERM || error == EBUSY; }

// Writes the old file over with bytes, in place.
int WriteInPlace(const Folder& folder, const std::string& name, const std::string& bytes) {
    int fd = -1;
    int failure = OpenInPlace(folder.fd, name, &fd);
    return failure ? failure : RewriteInPlace(fd, bytes);
}

// 0 when the new file has the old one's owner and group, or has been given them.
int GiveOwner(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return errno;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid)
        return 0;
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 ? 0 : errno;
}

int WriteTemporary(int fd, const std::string& bytes) {
    int failure = WriteAll(fd, bytes);
    if (!failure)
        Reached(ReplaceStep::TemporaryWritten);
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (!failure)
        Reached(ReplaceStep::TemporarySynced);
    return failure;
}

int Replace(const std::string& requested, const std::string& bytes) {
    const std::string path = FinalTarget(requested);
    if (path.empty())
        return ELOOP;
    Folder folder;
    if (int failure = folder.Open(DirectoryOf(path)))
        return failure;
    const std::string name = NameOf(path);
    // Under a file-size limit, a write past it then fails with EFBIG as a
    // full disk fails with ENOSPC, instead of killing the process mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    RemoveStaleTemporaries(folder.fd, name);

    struct stat old;
    const bool regular = ::fstatat(folder.fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
    // A file with other hard links, or whose owner or group the new file could
    // not be given, is written over in place where it may be: the links keep
    // showing it, its owner keeps it. Where it may not, it is replaced all the
    // same, as the only way left.
    int inPlace = -1;
    if (regular && old.st_nlink > 1 && OpenInPlace(folder.fd, name, &inPlace) == 0)
        return RewriteInPlace(inPlace, bytes);
    std::string temporary;
    int fd = -1;
    int failure = CreateTemporaryBeside(folder.fd, name, &temporary, &fd);
    if (failure)
        return regular && Refused(failure) ? WriteInPlace(folder, name, bytes) : failure;
    if (regular) {
        if (GiveOwner(fd, old) != 0 && OpenInPlace(folder.fd, name, &inPlace) == 0) {
            ::close(fd);
            ::unlinkat(folder.fd, temporary.c_str(), 0);
            return RewriteInPlace(inPlace, bytes);
        }
        ::fchmod(fd, old.st_mode & 07777);
    }
    failure = WriteTemporary(fd, bytes);
    if (!failure && ::renameat(folder.fd, temporary.c_str(), folder.fd, name.c_str()) != 0)
        failure = errno;
    if (failure) {
        ::unlinkat(folder.fd, temporary.c_str(), 0);
        return regular && Refused(failure) ? WriteInPlace(folder, name, bytes) : failure;
    }
    Reached(ReplaceStep::Renamed);
    // Flushing the folder makes the new name itself durable.
    if (folder.readable)
        ::fsync(folder.fd);
    return 0;
}

}  // namespace

void SetReplaceStepHook(ReplaceStepHook hook) { stepHook = hook; }

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, int* error) {
    int failure = Replace(path, bytes);
    if (error)
        *error = failure;
    return failure == 0;
}
