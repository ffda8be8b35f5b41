// Walks through the library's states and misuses, one call per line of output,
// so a test can compare the error lines with what each call must print.
#include <Vantor.h>

#include <cstdio>
#include <string>

static void Step(const char* name) {
    std::fflush(stdout);
    std::fprintf(stderr, "-- %s\n", name);
    std::fflush(stderr);
}

int main() {
    Step("before start");
    DrawLine(0, 0, 10, 10, Red);
    TerminateVantor(true);  // no click prompt: the library never started
    int x = 0, y = 0;
    std::fprintf(stderr, "GetMouse=%d\n", GetMouse(x, y));
    OffscreenBitmap early(10, 10);
    std::fprintf(stderr, "empty=%d\n", early.IsEmpty());
    std::fprintf(stderr, "depth=%d\n", AdjustNoRefreshDepth(-1));

    Step("running");
    const WindowType types[] = {Window2D, Window2D};
    std::string longTitle(1000, 'x');
    Window w = OpenTabbedWindow(200, 100, longTitle.c_str(), 2, types, nullptr);
    SetActiveWindow(w, 5);
    ShowWindow(w, 7);
    DrawString(5, 5, "xor", Black, true);
    NoRefreshEnd();  // surplus: nothing printed
    Window w2 = OpenWindow(-5, 100000, nullptr);
    SetActiveWindow(w2, 0);
    CloseWindow(w2);
    FillRect(0, 0, 5, 5, Red);
    CloseWindow(w2);              // closed already
    SetActiveWindow(nullptr, 0);  // never opened
    ShowWindow(w2, 0);
    Event ev;
    ev.type = Motion;
    GetEvent(0, ev);
    std::fprintf(stderr, "untouched=%d\n", ev.type == Motion);
    SetActiveWindow(w, 1);
    FillPoly((const int*)nullptr, nullptr, 0, Red);
    DrawPoly((const IntPoint2*)nullptr, -3, Red);

    Step("terminated");
    TerminateVantor(false);
    TerminateVantor(false);
    DrawLine(0, 0, 1, 1, Red);
    std::fprintf(stderr, "open=%p\n", (void*)OpenWindow(10, 10));
    Step("end");
    return 0;
}
