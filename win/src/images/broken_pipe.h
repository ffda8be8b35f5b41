// Writing to a pipe whose reader has gone, without the signal that would end
// the program.
#pragma once

// A write to a pipe or a socket that no one reads any more raises SIGPIPE,
// whose default action ends the program without a word. While one of these
// is in scope, that signal is held back in the calling thread, so that the
// write fails with EPIPE instead and the call can say so. When a write failed
// so, Broke() takes the signal it raised, unless one was waiting already; on
// leaving, the thread's signal mask is as it was. The program's own handling
// of SIGPIPE (its handler, or its ignoring it) is never changed.
class BrokenPipeHeld {
public:
    BrokenPipeHeld();
    ~BrokenPipeHeld();
    BrokenPipeHeld(const BrokenPipeHeld&) = delete;
    BrokenPipeHeld& operator=(const BrokenPipeHeld&) = delete;
    // To be called after a write failed with EPIPE.
    void Broke();

private:
    bool blocked_ = false;        // held back here, so let go on leaving
    bool waitingBefore_ = false;  // a SIGPIPE was pending already: it is not ours to take
    bool taken_ = false;
};
