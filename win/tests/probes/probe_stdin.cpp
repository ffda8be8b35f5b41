// Opens a window, then waits for a line on standard input: the close box must
// still end the program.
#include <Vantor.h>

#include <cstdio>

int main() {
    OpenWindow(200, 100, "stdin");
    std::printf("reading\n");
    std::fflush(stdout);
    char line[100];
    if (std::fgets(line, sizeof line, stdin)) std::printf("read %s", line);
    return 0;
}
