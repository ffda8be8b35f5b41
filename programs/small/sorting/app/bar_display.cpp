/*
 * Draws the sorting bars through BarGeometry: a read flashes its bar yellow and then blue, an
 * exchange redraws both bars, and each visible step ends with a PauseMs sleep.
 */
#include "bar_display.h"

#include <iostream>

void BarDisplay::DrawBar(int i, double value, const Color& colour) {
    // When even one-pixel bars do not fit, each call only prints the message.
    if (!geometry_.Drawable()) {
        std::cout << "trop d'elements pour pouvoir afficher le tableau" << std::endl;
        return;
    }
    BarRect r = geometry_.Bar(i, value);
    FillRect(r.x, r.y, r.w, r.h, colour);
}

void BarDisplay::EraseBar(int i) {
    BarRect r = geometry_.Column(i);
    FillRect(r.x, r.y, r.w, r.h, White);
}

void BarDisplay::ShowRead(int i, double value) {
    DrawBar(i, value, Yellow);
    SleepMs(PauseMs);
    DrawBar(i, value, Blue);
}

void BarDisplay::ShowSwap(int i, double valueI, int j, double valueJ) {
    // The whole column is cleared because the new bar may be shorter than the old one.
    EraseBar(i);
    EraseBar(j);
    DrawBar(i, valueI, Blue);
    DrawBar(j, valueJ, Blue);
    SleepMs(PauseMs);
}

void BarDisplay::DrawArray(const std::vector<double>& values) {
    NoRefreshPush();
    for (int i = 0; i < n_; ++i) DrawBar(i, values[i], Blue);
    NoRefreshPop();
    SleepMs(PauseMs);
}
