// What the window and drawing calls need from 3D pages (user thread).
#pragma once
#include "vantor/types.h"

// Takes every mesh off every 3D page of w (inside CloseWindow).
void RemoveAllMeshes(Window w);
// ClearWindow on the active 3D page of the current window.
void ClearWindow3D();
