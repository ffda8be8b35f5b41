// Turning the toolkit's mouse and key events into the Event records programs
// read: the one translation that 2D canvases and 3D panels both use.
#pragma once
#include <wx/event.h>

#include "vantor/types.h"

// Turns a mouse, key-down, character or key-up event that reached page `page`
// of window w into an Event. origin is where the page's pixel (0, 0) lies in
// the widget's client coordinates; the position is clamped to the drawing area.
// Returns false when the event queues nothing: the character event of a key
// without a character of its own (arrows, Shift, F1...), which was queued once
// at key down, and event types that are neither mouse nor key events.
bool TranslateEvent(const wxEvent& ev, Window w, int page, wxPoint origin, Event& out);

// Turns a wxWidgets 3.2 key code into the code programs expect (wx 3.2 numbers
// the special keys two below: its arrows are 314-317, its F1 340).
int TranslateKeyCode(int wxKeyCode);

// True for keys that have no character of their own (arrows, Shift, F1...):
// they queue one KeyDown, not two.
bool IsSpecialKey(int wxKeyCode);
