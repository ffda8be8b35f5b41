// What the window frame needs from 3D pages (GUI thread).
#pragma once
#include "vantor/types.h"

class wxWindow;

// A 3D page of the given size inside parent.
wxWindow* CreatePanel3D(wxWindow* parent, Window w, int page, WindowType type, int width, int height);
// First render once the frame is shown.
void FirstRenderPanel3D(wxWindow* panel);
// Stops and frees the page's rendering objects before the page is destroyed.
void ReleasePanel3D(wxWindow* panel);
