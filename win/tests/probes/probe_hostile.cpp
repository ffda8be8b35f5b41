// Every drawing call given huge or absurd arguments: texts of thousands of
// letters, coordinates and sizes at the int limits, giant pens, empty and
// negative counts. Nothing may crash, hang or overflow; what can be seen is
// drawn in bands the test checks on the screen:
//   rows  10-25  a text of 3000 letters W from x 5, in black
//   rows  40-55  a text of 20000 letters starting 100000 pixels to the left, in blue
//   rows  70-79  a rectangle from near INT_MIN to near INT_MAX, in red
//   rows  89-91  a 3-pixel line over the whole int range, in green
//   a magenta line from far away with slope 1/2 through (0, 100), (100, 150), (200, 200)
//   rows 240-259 a disc whose centre is at the bottom of the int range, in purple
//   rows 261-299 (middle) an ellipse 2^31 pixels wide, in yellow
//   (300, 200)   a 20 by 20 cyan square drawn inside NoRefreshBegin among far drawings
// Then waits for a click in the window.
#include <Vantor.h>

#include <climits>
#include <cstdio>
#include <string>

static std::string Repeat(const std::string& name, size_t letters) {
    std::string s;
    while (s.size() < letters) s += name;
    s.resize(letters);
    return s;
}

// Calls that show nothing, or nothing but a far corner: they must return.
static void AbsurdCalls() {
    const int big[] = {INT_MIN, INT_MIN + 1, -(1 << 30), 1 << 30, INT_MAX - 1, INT_MAX};
    for (int a : big)
        for (int b : big) {
            DrawPoint(a, b, Black);
            DrawLine(a, INT_MIN, b, INT_MIN + 3, Black, INT_MAX);
            DrawLine(INT_MAX, a, INT_MAX - 5, b, Black, INT_MIN);
            FillRect(a, b, -5, INT_MIN, Black);
            FillRect(INT_MAX, INT_MAX, a, b, Black);
            DrawRect(a, a, INT_MIN, b, Black, INT_MAX);
            FillEllipse(INT_MAX - 10, a, INT_MAX, b, Black);
            DrawEllipse(a, INT_MIN, b, 100, Black, 1000);
            DrawString(a, b, "Nation", Black);
            // Circles far away: their outlines, and discs of no radius.
            DrawCircle(a, b, INT_MAX, Black, INT_MAX);
            FillCircle(a, b, INT_MIN, Black, true);
            DrawCircle(a, b, INT_MIN, Black);
        }
    FillCircle(INT_MAX, INT_MAX, INT_MAX, Black);
    DrawString(INT_MAX, INT_MAX, Repeat("W", 20000), Black);
    DrawString(10, 10, nullptr, Black);
    DrawString(10, 10, "", Black);
    int xs[] = {INT_MIN, INT_MAX, INT_MIN, INT_MAX}, ys[] = {INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN + 9};
    FillPoly(xs, ys, 4, Black);
    DrawPoly(xs, ys, 4, Black, INT_MAX);
    DrawPoly(xs, ys, 0, Black);
    DrawPoly(xs, ys, -7, Black);
    FillPoly(xs, ys, INT_MIN, Black);
    FillPoly(nullptr, nullptr, 5, Black);
    IntPoint2 one[] = {IntPoint2(INT_MAX, INT_MAX)};
    DrawPoly(one, 1, Black, 1000);
    FillPoly(one, 1, Black);
    unsigned char px[4] = {0, 0, 0, 0};
    PutColorImage(INT_MAX, INT_MAX, px, px, px, 2, 2);
    PutColorImage(INT_MIN, INT_MIN, px, px, px, 2, 2);
    PutGreyImage(10, 10, px, -3, INT_MIN);
    PutGreyImage(10, 10, nullptr, 2, 2);
    OffscreenBitmap huge(INT_MAX, INT_MAX), negative(-5, INT_MIN), small(2, 2);
    std::printf("offscreen %dx%d %dx%d\n", huge.Width(), huge.Height(), negative.Width(), negative.Height());
    small.PutColorImage(INT_MIN, INT_MAX, px, px, px, 2, 2);
    small.DrawPoint(INT_MAX, INT_MIN, Black);
    PutOffscreenBitmap(INT_MAX, INT_MIN, small);
    PutOffscreenBitmap(INT_MIN, INT_MAX, negative);
}

int main() {
    OpenWindow(400, 300, "hostile");

    DrawString(5, 10, Repeat("W", 3000), Black);
    DrawString(-100000, 40, Repeat("Porte de Versailles - ", 20000), Blue);
    FillRect(INT_MIN + 1000, 70, INT_MAX, 10, Red);
    DrawLine(INT_MIN, 90, INT_MAX, 90, Green, 3);
    DrawLine(200 - (1 << 30), 200 - (1 << 29), 200, 200, Magenta);
    // From the bottom of the int range up to row 240 (the yellow band covers it from row 261).
    FillCircle(200, INT_MAX, INT_MAX - 240, Color(128, 0, 128));
    FillEllipse(-(1 << 30), 260, INT_MAX, 40, Yellow);

    // Drawings near the int limits gathered with a near one: it still shows.
    NoRefreshBegin();
    AbsurdCalls();
    FillRect(300, 200, 20, 20, Cyan);
    AbsurdCalls();
    NoRefreshEnd();
    AbsurdCalls();

    std::printf("ready\n");
    std::fflush(stdout);
    Click();
    TerminateVantor(false);
    std::printf("done\n");
    return 0;
}
