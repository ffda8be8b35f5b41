// Draws after the window's first paint: an 11-pixel red cross where each left
// click lands and a blue square in the page's bottom right corner; prints
// "ready" once the window is open, "drawn X Y" after each cross, and ends at a
// right click.
#include <Vantor.h>

#include <cstdio>

int main() {
    OpenWindow(400, 300, "clicks");
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        Event ev;
        GetEvent(-1, ev);
        if (ev.type != ButtonDown) continue;
        if (ev.button == RightButton) break;
        DrawLine(ev.x - 5, ev.y, ev.x + 5, ev.y, Red);
        DrawLine(ev.x, ev.y - 5, ev.x, ev.y + 5, Red);
        FillRect(392, 292, 8, 8, Blue);
        std::printf("drawn %d %d\n", ev.x, ev.y);
        std::fflush(stdout);
    }
    TerminateVantor(false);
    return 0;
}
