// Opens two windows, closes the second, then reads keys in the first: the
// keyboard must come back to the window that stays.
#include <Vantor.h>

#include <cstdio>

int main() {
    Window main = OpenWindow(200, 100, "main");
    Window plan = OpenWindow(200, 100, "plan", Window2D, 300, 0);
    SetActiveWindow(plan);
    std::printf("click the plan\n");
    std::fflush(stdout);
    Click();
    CloseWindow(plan);
    SetActiveWindow(main);
    std::printf("keys\n");
    std::fflush(stdout);
    int key = GetKey();
    std::printf("key %d\n", key);
    std::fflush(stdout);
    TerminateVantor(false);
    return 0;
}
