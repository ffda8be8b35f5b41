// Draws, then computes for a few seconds without calling the library: the
// window must stay responsive (repaint, queue clicks) meanwhile.
#include <Vantor.h>

#include <chrono>
#include <cstdio>

int main() {
    OpenWindow(300, 200, "busy");
    FillRect(0, 0, 300, 200, Yellow);
    FillRect(100, 50, 50, 50, Blue);
    std::printf("computing\n");
    std::fflush(stdout);
    volatile double sink = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (std::chrono::steady_clock::now() < end)
        for (int i = 0; i < 100000; ++i) sink = sink + i * 0.5;
    std::printf("computed\n");
    std::fflush(stdout);
    int x, y;
    int b = GetMouse(x, y);  // the click made during the computation
    std::printf("click %d %d %d\n", b, x, y);
    std::fflush(stdout);
    TerminateVantor(false);
    return 0;
}
