// Finding the 3D panel of a page (GUI thread). FindScene and Render3D, the
// calls the meshes use, are declared in core/toolkit.h.
#pragma once
#include "core/state.h"

class Panel3D;

// The panel comes and goes with its frame.
void RegisterPanel3D(DisplayKey key, Panel3D* panel);
void UnregisterPanel3D(Panel3D* panel);

// The panel of a page, null once it is gone.
Panel3D* FindPanel3D(DisplayKey key);
