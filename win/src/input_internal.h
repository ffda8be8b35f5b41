// Input plumbing shared by 2D canvases and 3D panels (GUI thread side).
#pragma once
#include "vantor/types.h"

// Appends an event to the queue (dropping the oldest beyond 10000). Takes GuiLock.
void PushEvent(const Event& ev);

// Clamps a page position to 0..w and 0..h of the window's drawing area.
IntPoint2 ClampToCanvas(Window w, IntPoint2 p);

// Turns a wxWidgets 3.2 key code into the code programs expect (wx 3.2 numbers
// the special keys two below: its arrows are 314-317, its F1 340).
int TranslateKeyCode(int wxKeyCode);

// True for keys that have no character of their own (arrows, Shift, F1...):
// they queue one KeyDown, not two.
bool IsSpecialKey(int wxKeyCode);
