#include "gui/repaint_handoff.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "gui/canvas2d.h"

namespace {

struct Handoff {
    std::mutex mutex;
    std::vector<Canvas2D*> waiting;
    int wake[2] = {-1, -1};  // read end watched by the GUI thread's loop
};

// GUI thread: flushes every canvas listed. The pipe is emptied first, so a
// request listed after the list is taken writes a byte again.
gboolean OnWake(gint fd, GIOCondition, gpointer data) {
    Handoff* h = static_cast<Handoff*>(data);
    char bytes[64];
    while (read(fd, bytes, sizeof bytes) > 0) {
    }
    std::vector<Canvas2D*> ready;
    {
        std::lock_guard<std::mutex> lock(h->mutex);
        ready.swap(h->waiting);
    }
    for (Canvas2D* canvas : ready) canvas->FlushRepaints();
    return G_SOURCE_CONTINUE;
}

// Made on first use; the pipe is watched by the default main context, the
// one the GUI thread's loop runs. Never destroyed: requests may come while
// the process ends.
Handoff& TheHandoff() {
    static Handoff* handoff = [] {
        Handoff* h = new Handoff;
        if (pipe2(h->wake, O_CLOEXEC | O_NONBLOCK) == 0) g_unix_fd_add(h->wake[0], G_IO_IN, OnWake, h);
        return h;
    }();
    return *handoff;
}

}  // namespace

void HandRepaint(Canvas2D* canvas) {
    Handoff& h = TheHandoff();
    bool first;
    {
        std::lock_guard<std::mutex> lock(h.mutex);
        first = h.waiting.empty();
        if (std::find(h.waiting.begin(), h.waiting.end(), canvas) == h.waiting.end()) h.waiting.push_back(canvas);
    }
    if (first) {
        const char byte = 1;
        // Full, the pipe already holds a wake that is not taken yet.
        (void)!write(h.wake[1], &byte, 1);
    }
}

void ForgetRepaint(Canvas2D* canvas) {
    Handoff& h = TheHandoff();
    std::lock_guard<std::mutex> lock(h.mutex);
    h.waiting.erase(std::remove(h.waiting.begin(), h.waiting.end(), canvas), h.waiting.end());
}
