#include "replace_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "in_place_write.h"
#include "link_guard.h"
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

// Writes the file open on fd over with bytes, in place, and closes fd. It
// first loses the permission bits beyond `allowed`: where it cannot (another
// user's file), it is not written.
int WriteOver(int fd, const std::string& bytes, mode_t allowed) {
    struct stat now;
    int failure = ::fstat(fd, &now) == 0 ? 0 : errno;
    const mode_t bits = now.st_mode & 07777;
    if (!failure && (bits & ~allowed) != 0 && ::fchmod(fd, bits & allowed) != 0)
        failure = errno;
    if (failure) {
        ::close(fd);
        return failure;
    }
    return RewriteInPlace(fd, bytes);
}

// Writes the old file over with bytes, in place.
int WriteInPlace(const Folder& folder, const std::string& name, const std::string& bytes, mode_t allowed) {
    int fd = -1;
    int failure = OpenInPlace(folder.fd, name, &fd);
    return failure ? failure : WriteOver(fd, bytes, allowed);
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

// The permission bits a file written gets. A copy of a file shows no more
// than the file copied: it gets that file's bits and never others, whatever
// the umask or the bits of an earlier copy. Any other file keeps its own.
struct Permissions {
    bool ofCopy;
    mode_t copied;  // the bits of the file copied
    mode_t Allowed() const { return ofCopy ? copied : 07777; }
    // A copy is the player's own file: another user's file in its place would
    // show the copy to that user, whatever its bits, so it is only ever
    // replaced by a new file of the player's, never written over nor given
    // the new file. Any other file keeps its owner.
    bool MayKeepOld(const struct stat& old) const { return !ofCopy || old.st_uid == ::geteuid(); }
};

int Replace(const std::string& requested, const std::string& bytes, Permissions permissions) {
    std::string path;
    if (int refusal = FollowLinks(requested, &path))
        return refusal;
    const mode_t allowed = permissions.Allowed();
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
    // same, as the only way left. Another user's file in a copy's place is
    // neither: it is replaced, or stays as it is.
    const bool mayKeepOld = regular && permissions.MayKeepOld(old);
    int inPlace = -1;
    if (mayKeepOld && old.st_nlink > 1 && OpenInPlace(folder.fd, name, &inPlace) == 0)
        return WriteOver(inPlace, bytes, allowed);
    std::string temporary;
    int fd = -1;
    int failure = CreateTemporaryBeside(folder.fd, name, &temporary, &fd);
    if (failure)
        return mayKeepOld && Refused(failure) ? WriteInPlace(folder, name, bytes, allowed) : failure;
    if (mayKeepOld && GiveOwner(fd, old) != 0 && OpenInPlace(folder.fd, name, &inPlace) == 0) {
        ::close(fd);
        ::unlinkat(folder.fd, temporary.c_str(), 0);
        return WriteOver(inPlace, bytes, allowed);
    }
    // Given before a byte is written, the bits never show the bytes to more users.
    if (permissions.ofCopy && ::fchmod(fd, permissions.copied) != 0) {
        failure = errno;
        ::close(fd);
        ::unlinkat(folder.fd, temporary.c_str(), 0);
        return failure;
    }
    if (!permissions.ofCopy && regular)
        ::fchmod(fd, old.st_mode & 07777);
    failure = WriteTemporary(fd, bytes);
    if (!failure && ::renameat(folder.fd, temporary.c_str(), folder.fd, name.c_str()) != 0)
        failure = errno;
    if (failure) {
        ::unlinkat(folder.fd, temporary.c_str(), 0);
        return mayKeepOld && Refused(failure) ? WriteInPlace(folder, name, bytes, allowed) : failure;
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
    int failure = Replace(path, bytes, Permissions{false, 0});
    if (error)
        *error = failure;
    return failure == 0;
}

bool ReplaceCopyAtomically(const std::string& path, const std::string& bytes, mode_t copied, int* error) {
    int failure = Replace(path, bytes, Permissions{true, copied & 07777});
    if (error)
        *error = failure;
    return failure == 0;
}
