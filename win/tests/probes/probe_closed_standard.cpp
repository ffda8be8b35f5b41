// Started with some of its standard descriptors closed, opens a window, then a
// folder, as the window toolkit may open one at any time while a program runs.
// Tells on standard error where the folder went and what 0, 1 and 2 are, saves
// a picture to /proc/self/fd/1, writes a line to standard output and draws.
// Driven by win/tests/e2e/test_closed_standard.py.
#include <Vantor.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// "closed", "held" (by the library, on its empty file) or "open".
const char* StateOf(int fd) {
    if (fcntl(fd, F_GETFD) < 0) return "closed";
    char text[256];
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = readlink(link.c_str(), text, sizeof text - 1);
    std::string target(text, n > 0 ? size_t(n) : 0);
    return target.rfind("/memfd:vantor-closed-standard", 0) == 0 ? "held" : "open";
}

}  // namespace

int main() {
    OpenWindow(200, 100, "closed standard");
    int folder = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::fprintf(stderr, "a folder opened after the window: descriptor %d\n", folder);
    for (int fd = 0; fd <= 2; ++fd) std::fprintf(stderr, "descriptor %d: %s\n", fd, StateOf(fd));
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
