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
    // One byte a wake, written only when the list was empty: a read takes all.
    char bytes[64];
    while (read(fd, bytes, sizeof bytes) == sizeof bytes) {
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
// one the GUI thread's loop runs. The source may recurse: the loop then keeps
// watching the pipe while the callback runs, instead of taking the pipe out
// of its poll and putting it back, which wakes the loop twice more each time.
// Never destroyed: requests may come while the process ends.
Handoff& TheHandoff() {
    static Handoff* handoff = [] {
        Handoff* h = new Handoff;
        if (pipe2(h->wake, O_CLOEXEC | O_NONBLOCK) == 0) {
            GSource* source = g_unix_fd_source_new(h->wake[0], G_IO_IN);
            g_source_set_callback(source, G_SOURCE_FUNC(OnWake), h, nullptr);
            g_source_set_can_recurse(source, TRUE);
            g_source_attach(source, nullptr);
            g_source_unref(source);
        }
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
