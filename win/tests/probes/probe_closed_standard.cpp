// Started with some of its standard descriptors closed, opens a window, tells
// on standard error which of 0, 1 and 2 are open once the window is there,
// saves a picture to /proc/self/fd/1, writes a line to standard output and
// draws. Driven by win/tests/e2e/test_closed_standard.py.
#include <Vantor.h>

#include <fcntl.h>

#include <cstdio>

int main() {
    OpenWindow(200, 100, "closed standard");
    for (int fd = 0; fd <= 2; ++fd)
        std::fprintf(stderr, "descriptor %d: %s\n", fd, fcntl(fd, F_GETFD) >= 0 ? "open" : "closed");
    Color pixels[4];
    std::fprintf(stderr, "saved: %s\n", SaveColorImage("/proc/self/fd/1", pixels, 2, 2) ? "yes" : "no");
    // Where standard output is closed this line goes nowhere; on a number the
    // toolkit had taken, it would go into its connection to the X server.
    std::printf("a line for standard output\n");
    std::fflush(stdout);
    FillRect(0, 0, 200, 100, Color(255, 0, 0));
    std::fprintf(stderr, "drawn\n");
    TerminateVantor(false);
    return 0;
}
