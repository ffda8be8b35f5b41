// The input queue: its entry for the GUI thread (2D canvases and 3D panels),
// and the count of arrivals that sleeping calls watch.
#pragma once
#include <chrono>
#include <cstdint>

#include "vantor/types.h"

// Appends an event to the queue (dropping the oldest beyond 10000). Takes GuiLock.
void PushEvent(const Event& ev);

// Clamps a page position to 0..w and 0..h of the window's drawing area.
IntPoint2 ClampToCanvas(Window w, IntPoint2 p);

// Events queued since the program started, counted: read it before looking
// at the queue, and an event pushed after the look is never slept through.
uint64_t ArrivalCount();

// Waits until an event arrives after `seen` was counted (true), or until `until` (false).
bool AwaitArrivalUntil(uint64_t seen, std::chrono::steady_clock::time_point until);
