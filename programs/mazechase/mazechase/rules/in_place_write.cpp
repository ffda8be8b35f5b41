#include "in_place_write.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        if (count == 0) return EIO;
        done += static_cast<size_t>(count);
    }
    return 0;
}

int OpenInPlace(int folder, const std::string& name, int* fd) {
    *fd = ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (*fd < 0) return errno;
    // The name was looked at before it was opened: what was opened is looked at again.
    struct stat info;
    const int refusal = ::fstat(*fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
    if (refusal != 0) {
        ::close(*fd);
        *fd = -1;
    }
    return refusal;
}

namespace {

// Whether the process may write a file of this size. The limit counts the
// offset written to, not the growth: over an old file longer than the new
// text, the reservation below asks for nothing, and would let a write start
// that the limit then stops part way.
bool WithinSizeLimit(size_t size) {
    struct rlimit limit;
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || size <= limit.rlim_cur;
}

}  // namespace

int RewriteInPlace(int fd, const std::string& text) {
    int error = WithinSizeLimit(text.size()) ? 0 : EFBIG;
    const off_t size = static_cast<off_t>(text.size());
    // A file system that cannot reserve room is written all the same.
    if (error == 0 && size > 0 && ::fallocate(fd, 0, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        error = errno;
    if (error == 0) error = WriteAll(fd, text);
    if (error == 0 && ::ftruncate(fd, size) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}
