// Keyboard focus for a top-level window on X11, kept apart from the library's
// own headers because Xlib's names clash with them.
#pragma once

typedef struct _GtkWidget GtkWidget;

// Gives the X keyboard focus to the top-level window of widget, as a window
// manager would when a window closes (none does it under a bare X server).
void FocusTopLevel(GtkWidget* widget);
