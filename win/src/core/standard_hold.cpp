#include "core/standard_hold.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

StandardDescriptorHold::StandardDescriptorHold() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        // The numbers below are open or held now: this one is the lowest free.
        int held = open("/dev/null", O_RDWR | O_CLOEXEC);
        if (held < 0) continue;
        if (held != fd) {
            close(held);
            continue;
        }
        held_[fd] = true;
    }
}

StandardDescriptorHold::~StandardDescriptorHold() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (held_[fd]) close(fd);
}
