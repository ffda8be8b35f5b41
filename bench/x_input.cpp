/*
 * Drives the X server for the benchmarks: XTest button events and pointer warps go through one
 * connection, while pixel reads use a second one, so reading the screen sees it as a separate
 * client would. Each input call flushes, so its requests are sent at once rather than left in
 * Xlib's buffer.
 */
#include "x_input.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

static Display* XDisplay() {
    // Opened on the first call and reused by every later call; the static is initialised only
    // once.
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

// The screen reader has a connection of its own, as a screenshot tool would.
static Display* ReaderDisplay() {
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

void FakeLeftClick() {
    XTestFakeButtonEvent(XDisplay(), 1, True, CurrentTime);
    XTestFakeButtonEvent(XDisplay(), 1, False, CurrentTime);
    XFlush(XDisplay());
}

void MovePointer(int x, int y) {
    XWarpPointer(XDisplay(), None, DefaultRootWindow(XDisplay()), 0, 0, 0, 0, x, y);
    XFlush(XDisplay());
}

uint32_t ScreenPixel(int x, int y) {
    Display* d = ReaderDisplay();
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    // 0xFFFFFFFF cannot equal any masked result, whose top byte is always zero, so a failed read
    // never matches a wanted colour.
    if (!image) return 0xFFFFFFFFu;
    uint32_t p = uint32_t(XGetPixel(image, 0, 0)) & 0x00FFFFFFu;
    XDestroyImage(image);
    return p;
}

bool WaitScreenPixel(int x, int y, uint32_t rgb, double timeoutSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (ScreenPixel(x, y) != rgb) {
        // Checked only after a read fails, so a zero timeout still makes one read.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    return true;
}
