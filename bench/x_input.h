// Real X input and a second look at the screen for the benchmarks, kept apart:
// Xlib's names clash with Vantor's.
#pragma once
#include <cstdint>

void FakeLeftClick();           // press and release the left button where the pointer is
void MovePointer(int x, int y); // on the root window

// The screen as another client sees it: a connection of its own to the X
// server, reading the root window's pixels.
uint32_t ScreenPixel(int x, int y);  // 0xRRGGBB
// Reads the pixel until it is rgb; false after timeoutSeconds.
bool WaitScreenPixel(int x, int y, uint32_t rgb, double timeoutSeconds);
