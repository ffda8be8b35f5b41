// Repaint requests from the program's thread to the GUI thread. The pages
// waiting for a paint are listed, and a pipe watched by the GUI thread's loop
// wakes it once for the lot: lighter than a toolkit event per request, which
// would also run the toolkit's idle round over every window after it.
#pragma once

class Canvas2D;

// Any thread: the canvas has repaints waiting; the GUI thread flushes them soon.
void HandRepaint(Canvas2D* canvas);

// GUI thread: the canvas goes away; a request still listed for it is dropped.
void ForgetRepaint(Canvas2D* canvas);
