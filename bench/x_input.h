// Real X input for the benchmarks, kept apart: Xlib's names clash with Vantor's.
#pragma once

void FakeLeftClick();           // press and release the left button where the pointer is
void MovePointer(int x, int y); // on the root window
