#include "x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

static Display* XDisplay() {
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
