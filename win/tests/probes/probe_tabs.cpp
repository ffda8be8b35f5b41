// A window of three pages: draws a different colour on each, then waits for a
// click on the active page, reporting which one got it.
#include <Vantor.h>

#include <cstdio>

int main() {
    Window w = OpenTabbedWindow(400, 300, "tabs", 3, nullptr, nullptr);
    const Color colours[] = {Red, Green, Blue};
    for (int i = 0; i < 3; ++i) {
        SetActiveWindow(w, i);
        FillRect(0, 0, 400, 300, colours[i]);
    }
    SetActiveWindow(w, 1);  // drawing and clicks now go to page 1, shown or not
    std::printf("ready\n");
    std::fflush(stdout);
    int x, y;
    int button = GetMouse(x, y);
    std::printf("click %d %d %d\n", button, x, y);
    std::fflush(stdout);
    TerminateVantor(true);
    return 0;
}
