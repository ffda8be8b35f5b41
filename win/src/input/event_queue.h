// The input queue's entry, shared by 2D canvases and 3D panels (GUI thread).
#pragma once
#include "vantor/types.h"

// Appends an event to the queue (dropping the oldest beyond 10000). Takes GuiLock.
void PushEvent(const Event& ev);

// Clamps a page position to 0..w and 0..h of the window's drawing area.
IntPoint2 ClampToCanvas(Window w, IntPoint2 p);
