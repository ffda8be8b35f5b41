#include "images/broken_pipe.h"

#include <pthread.h>
#include <signal.h>
#include <time.h>

#include <cerrno>

namespace {

sigset_t PipeSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

bool PipeSignalPending() {
    sigset_t pending;
    return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

}  // namespace

BrokenPipeHeld::BrokenPipeHeld() {
    const sigset_t pipe = PipeSignal();
    sigset_t before;
    // A thread that holds SIGPIPE back already keeps it held back.
    if (pthread_sigmask(SIG_BLOCK, &pipe, &before) == 0) blocked_ = sigismember(&before, SIGPIPE) == 0;
    waitingBefore_ = PipeSignalPending();
}

void BrokenPipeHeld::Broke() {
    if (waitingBefore_ || taken_) return;
    taken_ = true;
    // The write raised it in this thread, where it waits now; a program that
    // ignores SIGPIPE may have had none raised, and nothing is waited for.
    const sigset_t pipe = PipeSignal();
    const timespec now = {0, 0};
    while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
    }
}

BrokenPipeHeld::~BrokenPipeHeld() {
    if (!blocked_) return;
    const sigset_t pipe = PipeSignal();
    pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
}
