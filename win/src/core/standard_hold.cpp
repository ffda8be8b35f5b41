#include "core/standard_hold.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

// The held file, once there is one; its identity is set before `held` is.
std::atomic<bool> held{false};
dev_t heldDevice;
ino_t heldNumber;

// An empty file in memory, sealed so that nothing can write it or make it
// longer, on a number above the standard ones. -1 if none can be made.
int SealedEmptyFile() {
    int made = memfd_create("vantor-closed-standard", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (made < 0) return -1;
    int file = fcntl(made, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(made);
    if (file >= 0 && fcntl(file, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) == 0)
        return file;
    if (file >= 0) close(file);
    return -1;
}

bool IsClosed(int fd) {
    return fcntl(fd, F_GETFD) < 0 && errno == EBADF;
}

}  // namespace

void HoldClosedStandardDescriptors() {
    if (held.load(std::memory_order_acquire)) return;
    if (!IsClosed(STDIN_FILENO) && !IsClosed(STDOUT_FILENO) && !IsClosed(STDERR_FILENO)) return;
    int file = SealedEmptyFile();
    if (file < 0) return;
    struct stat info;
    if (fstat(file, &info) != 0) {
        close(file);
        return;
    }
    heldDevice = info.st_dev;
    heldNumber = info.st_ino;
    held.store(true, std::memory_order_release);
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (!IsClosed(fd)) continue;
        // The lowest free number from fd on: fd itself unless another thread took it meanwhile.
        int copy = fcntl(file, F_DUPFD_CLOEXEC, fd);
        if (copy >= 0 && copy != fd) close(copy);
    }
    close(file);
}

bool IsClosedStandardHold(const struct stat& info) {
    return held.load(std::memory_order_acquire) && info.st_dev == heldDevice && info.st_ino == heldNumber;
}
