// Vantor: waiting for clicks and keys, reading input events.
#pragma once
#include "types.h"

// Waits for a mouse button pressed in the current window's active page.
// Returns the button (1 left, 2 middle, 3 right) and sets x, y. Every other
// event that arrives meanwhile is thrown away. Without a current window it
// prints its error line and returns 0. On a Window3D page it returns -1 at
// once, with "Vantor Error: Can't get mouse from this type of window" (a
// Window3DManual page is clicked like a 2D one).
int GetMouse(int& x, int& y);

// Same as GetMouse without the position (and the same 0 and -1).
int Click();

// Waits for a mouse button pressed in any window; also tells which window and page.
// With no window open it returns 0 at once, as do AnyClick and AnyGetKey: the
// line is "Vantor Error: Vantor not initialized!" before the first window, and
// "Vantor Error: No open window!" once every window is closed.
int AnyGetMouse(int& x, int& y, Window& w, int& subWin);

// Same as AnyGetMouse without the details.
int AnyClick();

// Waits for a key pressed in the current window's active page and returns its
// code. One press of a key that types a character queues two key presses: the
// key's code (a letter's upper-case code), then the character typed. Pressing
// a queues 65, then 97; GetKey returns 65, and the next GetKey 97.
// Without a current window it prints its error line and returns 0; on a
// Window3D page it returns -1 at once, with "Vantor Error: Can't get key from
// this type of window".
int GetKey();

// Waits for a key pressed in any window.
int AnyGetKey(Window& w, int& subWin);

// Takes the oldest event from the queue into ev; ev.type is NoEvent when nothing
// came. ms = 0: looks once, no wait. ms = -1: waits for ever. Otherwise it looks
// at the queue every 15 ms and gives up at the first multiple of 15 ms beyond
// ms: GetEvent(1) to GetEvent(14) wait 15 ms, GetEvent(15) waits 30 ms, and an
// event that comes during the last 15 ms stays queued for the next call.
// With no current window it prints an error line and leaves ev as it was.
void GetEvent(int ms, Event& ev);

// Throws away every queued event.
void FlushEvents();

// Returns the key of the first queued key press, or 0 when none is waiting.
// Does not wait; other queued events are thrown away.
inline int PollKey() {
    Event ev;
    ev.type = NoEvent;
    for (;;) {
        GetEvent(0, ev);
        if (ev.type == KeyDown) return ev.key;
        if (ev.type == NoEvent) return 0;
    }
}

// Pauses the program for ms milliseconds. While the program only waits for
// input (its last look at the queue found nothing, and nothing it drew or
// asked of a 3D page since changed what a page shows), short pauses are taken
// together, 15 ms at a time: they still add up to what was asked, and input
// ends such a pause at once.
void SleepMs(int ms);
