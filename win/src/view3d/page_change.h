// A request changed what a 3D page shows (user thread).
#pragma once
#include "core/state.h"

// The page is drawn again soon, and the change counts as the program's
// activity, as a 2D drawing that changes pixels does: a program that animates
// a 3D page sleeps exactly as it asks.
void ShowPageChange(DisplayKey key);
