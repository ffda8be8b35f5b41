// Opens one window, draws a known scene, then reports every input event on
// standard output until a right click. Driven by tests/e2e scripts.
#include <Vantor.h>

#include <cstdio>
#include <cstring>

static void DrawScene() {
    FillRect(10, 10, 20, 10, Red);           // exactly 20x10 red pixels at (10, 10)
    DrawLine(50, 10, 90, 10, Blue);          // a horizontal blue line, both ends included
    DrawRect(100, 10, 30, 20, Green);        // outline of 30x20
    FillCircle(200, 50, 10, Magenta);        // box (190, 40, 21, 21)
    int xs[] = {250, 290, 270};
    int ys[] = {80, 80, 40};
    FillPoly(xs, ys, 3, Cyan);
    DrawString(10, 100, "Bonjour Vantor", Black);
    unsigned char r[4] = {255, 0, 0, 255}, g[4] = {0, 255, 0, 255}, b[4] = {0, 0, 255, 255};
    PutColorImage(300, 10, r, g, b, 2, 2);   // red green / blue white
    unsigned char grey[3] = {0, 128, 255};
    PutGreyImage(300, 20, grey, 3, 1);
}

int main(int argc, char** argv) {
    const char* title = argc > 1 ? argv[1] : "probe";
    OpenWindow(400, 300, title);
    DrawScene();
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        Event ev;
        GetEvent(-1, ev);
        std::printf("event %d x=%d y=%d button=%d key=%d state=%d\n", ev.type, ev.x, ev.y, ev.button, ev.key,
                    ev.state);
        std::fflush(stdout);
        if (ev.type == ButtonDown && ev.button == RightButton) break;
    }
    TerminateVantor(false);
    std::printf("done\n");
    return 0;
}
