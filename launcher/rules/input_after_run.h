// What the launcher does with the input that waited while a program it
// started was running.
#pragma once
#include <functional>

#include "page_browser.h"

// Takes the oldest queued event into ev, without waiting; ev.type is NoEvent
// once the queue is empty. The window's queue, or a list in tests.
using QueuedEvents = std::function<void(Event& ev)>;

// Clicks and keys made on the launcher while a program ran were not meant for
// it by then: a click on another entry must not start that program as soon as
// the first one ends. Empties the queue through next, dropping them, and gives
// browser only the last pointer motion, so that the tint follows the pointer.
void DropInputQueuedDuringRun(const QueuedEvents& next, PageBrowser& browser);
