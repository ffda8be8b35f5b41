// Vantor: opening, choosing and closing windows, and ending the library.
#pragma once
#include "types.h"

// Opens a window whose drawing area is w by h pixels (a 3D page: see below)
// and makes it the current window if there is none yet. The title defaults to
// "Vantor"; x, y place the frame on the screen (-1, -1: where the desktop
// likes). Returns null after TerminateVantor, and for a type other than
// Window2D, Window3D and Window3DManual (with a "Vantor Error: Bad window
// type" line).
// w and h are taken within 1..8192, without a line: OpenWindow(0, 100) opens
// a window 1 pixel wide, OpenWindow(-50, 100) as well.
// A 2D page is drawn w by h, in a window 30 pixels wider and taller (a margin
// of 15 all round). A 3D page has no margin: its scene fills the whole window,
// w + 30 by h + 30 pixels. Its mouse positions (GetEvent) count from the
// page's top left corner and are taken within 0..w and 0..h: a click further
// right or lower reads as x = w or y = h.
Window OpenWindow(int w, int h, const char* title = nullptr, WindowType type = Window2D,
                  int x = -1, int y = -1);

// Opens a window with nSub pages (tabs), each w by h pixels (a 3D page fills
// the whole space under the tabs, as in OpenWindow). types and names may be
// null: every page is then 2D and labelled "0", "1", ... A window holds at most
// 64 pages: more open no window ("Vantor Error: Too many pages"), nor does a
// page type that is not one of the three kinds; the result is then null.
// nSub of 0 or less ends the program ("Bad windows number", exit code 1).
Window OpenTabbedWindow(int w, int h, const char* title, int nSub, const WindowType* types,
                        const char* const* names, int x = -1, int y = -1);

// Makes w the current window, with page subWin active: drawing and GetMouse use it.
// A page that w does not have prints "Vantor Error: Bad SubWindow ID"; w still
// becomes the current window, with the page that was active in it before.
void SetActiveWindow(Window w, int subWin = 0);

// Brings w to the front with page subWin shown. The current window does not change.
void ShowWindow(Window w, int subWin = 0);

// Closes w. Its unread input is thrown away.
void CloseWindow(Window w);

// Ends the library: with waitClick, prints "Please click to terminate Vantor" and
// waits for a click in any window (not when every window is closed already:
// there is none to click in); then closes every window.
void TerminateVantor(bool waitClick = true);
