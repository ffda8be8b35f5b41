// A mix of drawing calls (thick polygon outlines among them), gathered and not,
// nested NoRefresh pairs, xor and off-screen bitmaps; prints "drawn" when done, then waits for a click.
#include <Vantor.h>

#include <cstdio>

int main() {
    OpenWindow(320, 240, "repaint");
    // Once the window is on the screen, every drawing below shows through its own partial repaint.
    SleepMs(500);
    SeedRandom(7);
    for (int i = 0; i < 200; ++i) {
        int kind = RandomNumber() % 7;
        int x = RandomNumber() % 320 - 20, y = RandomNumber() % 240 - 20;
        int w = RandomNumber() % 60, h = RandomNumber() % 60;
        Color c(RandomNumber() % 256, RandomNumber() % 256, RandomNumber() % 256);
        bool x0r = RandomNumber() % 3 == 0;
        if (i % 50 == 10) NoRefreshBegin();
        if (i % 50 == 20) NoRefreshBegin();
        switch (kind) {
            case 0: FillRect(x, y, w, h, c, x0r); break;
            case 1: DrawLine(x, y, x + w, y + h, c, 1 + i % 3, x0r); break;
            case 2: FillEllipse(x, y, w, h, c, x0r); break;
            case 3: DrawRect(x, y, w, h, c, 1 + i % 4, x0r); break;
            case 4: DrawString(x, y, "abc", c); break;
            case 5: {
                int xs[] = {x, x + w, x + w / 2}, ys[] = {y + h, y + h, y};
                DrawPoly(xs, ys, 3, c, 1 + i % 5, x0r);
                break;
            }
            default: DrawEllipse(x, y, w, h, c, 2, x0r); break;
        }
        if (i % 50 == 30) NoRefreshEnd();
        if (i % 50 == 40) NoRefreshPop();
    }
    // Last, alone once the rest is on the screen: a thick outline reaches past
    // its points, and must show whole.
    SleepMs(300);
    int xs[] = {220, 300, 260}, ys[] = {220, 220, 150};
    DrawPoly(xs, ys, 3, Blue, 9);
    OffscreenBitmap sprite(32, 32);
    for (int i = 0; i < 32; ++i) sprite.DrawPoint(i, i, Red);
    OffscreenBitmap copy = sprite;
    PutOffscreenBitmap(100, 50, copy);
    PutOffscreenBitmap(140, 50, copy, true);
    std::printf("drawn\n");
    std::fflush(stdout);
    Click();
    TerminateVantor(false);
    return 0;
}
