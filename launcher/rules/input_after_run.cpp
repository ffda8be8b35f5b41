/*
 * Loops until next yields NoEvent, overwriting one saved Motion each time, then passes only that
 * motion on.
 */
#include "input_after_run.h"

void DropInputQueuedDuringRun(const QueuedEvents& next, PageBrowser& browser) {
    Event lastMotion;  // NoEvent until a motion is found
    for (;;) {
        Event ev;
        next(ev);
        if (ev.type == NoEvent) break;
        if (ev.type == Motion) lastMotion = ev;
    }
    if (lastMotion.type == Motion) browser.Handle(lastMotion);
}
