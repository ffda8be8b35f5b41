/*
 * Counts a change to a 3D page as screen activity, then renders that page again.
 */
#include "view3d/page_change.h"

#include "core/toolkit.h"
#include "input/idle_pacing.h"

void ShowPageChange(DisplayKey key) {
    NoteScreenChange();
    Render3D(key);
}
