#include "replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "in_place_write.h"
#include "temporary_beside.h"

namespace {

// The folder of the file, open for the calls made relative to it: the names
// in it are then short, whatever the length of the path.
class Folder {
public:
    explicit Folder(const std::string& path) {
        fd_ = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        error_ = fd_ < 0 ? errno : 0;
    }
    ~Folder() {
        if (fd_ >= 0) ::close(fd_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int Fd() const { return fd_; }
    int Error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// A refusal of the replacement itself, where writing over the file may still be allowed.
bool Refused(int error) { return error == EACCES || error == EPERM || error == EBUSY; }

int WriteInPlace(int folder, const std::string& name, const std::string& text) {
    int fd = -1;
    const int error = OpenInPlace(folder, name, &fd);
    return error != 0 ? error : RewriteInPlace(fd, text);
}

// 0 when the new file has the old one's owner and group, or has been given them.
int GiveOwner(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0) return errno;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return 0;
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 ? 0 : errno;
}

}  // namespace

int ReplaceFileWhole(const std::string& path, const std::string& text) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const Folder folder(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    if (folder.Error() != 0) return folder.Error();
    const int dir = folder.Fd();
    // Under a file-size limit, a write past it then fails with EFBIG as a full
    // disk fails with ENOSPC, instead of killing the process mid-write.
    std::signal(SIGXFSZ, SIG_IGN);

    struct stat old;
    const bool regular = ::fstatat(dir, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
    // A file with other hard links, or whose owner or group the new file could
    // not be given, is written over in place where it may be: the links keep
    // showing it, its owner keeps it. Where it may not, it is replaced all the
    // same, as the only way left.
    int inPlace = -1;
    if (regular && old.st_nlink > 1 && OpenInPlace(dir, name, &inPlace) == 0) return RewriteInPlace(inPlace, text);
    std::string temporary;
    int fd = -1;
    int error = CreateTemporaryBeside(dir, name, &temporary, &fd);
    if (error != 0) return regular && Refused(error) ? WriteInPlace(dir, name, text) : error;
    if (regular && GiveOwner(fd, old) != 0 && OpenInPlace(dir, name, &inPlace) == 0) {
        ::close(fd);
        ::unlinkat(dir, temporary.c_str(), 0);
        return RewriteInPlace(inPlace, text);
    }
    error = WriteAll(fd, text);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::renameat(dir, temporary.c_str(), dir, name.c_str()) != 0) error = errno;
    if (error == 0) return 0;
    ::unlinkat(dir, temporary.c_str(), 0);
    return regular && Refused(error) ? WriteInPlace(dir, name, text) : error;
}
