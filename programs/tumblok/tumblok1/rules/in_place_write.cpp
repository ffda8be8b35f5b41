#include "in_place_write.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

int WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

int OpenInPlace(int folder, const std::string& name, int* fd) {
    *fd = ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (*fd < 0)
        return errno;
    // What the name led to was looked at before it was opened: look again at
    // what was opened.
    struct stat info;
    int refusal = ::fstat(*fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
    if (refusal) {
        ::close(*fd);
        *fd = -1;
    }
    return refusal;
}

namespace {

// Whether the process may write a file of this size. The limit counts the
// offset written to, not the growth: over an old file longer than the new
// content, the reservation below asks for nothing, and would let a write
// start that the limit then stops part way.
bool WithinSizeLimit(size_t size) {
    struct rlimit limit;
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || size <= limit.rlim_cur;
}

}  // namespace

int RewriteInPlace(int fd, const std::string& bytes) {
    int failure = WithinSizeLimit(bytes.size()) ? 0 : EFBIG;
    // A file system that cannot reserve room is written all the same.
    if (!failure && !bytes.empty() && ::fallocate(fd, 0, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        failure = errno;
    if (!failure)
        failure = WriteAll(fd, bytes);
    if (!failure && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        failure = errno;
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && !failure)
        failure = errno;
    return failure;
}
