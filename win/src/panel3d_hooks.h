// What the window code needs from 3D pages. The 3D module implements these;
// the frame calls them on the GUI thread, CloseWindow and ClearWindow on the
// user thread.
#pragma once
#include "vantor/types.h"

class wxWindow;

// GUI thread: a 3D page of the given size inside parent.
wxWindow* CreatePanel3D(wxWindow* parent, Window w, int subWin, WindowType type, int width, int height);
// GUI thread: first render once the frame is shown.
void FirstRenderPanel3D(wxWindow* panel);
// GUI thread: stop and free the page's rendering objects before the page is destroyed.
void ReleasePanel3D(wxWindow* panel);
// User thread: take every mesh off every 3D page of w (inside CloseWindow).
void RemoveAllMeshes(Window w);
// User thread: ClearWindow on the active 3D page of the current window.
void ClearWindow3D();
