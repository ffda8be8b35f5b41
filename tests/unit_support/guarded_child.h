// Running a piece of a unit test in a child process that can neither hang the
// test nor take the machine's memory: the child is killed once it runs past its
// time or its resident memory passes its cap, and is always reaped. What the
// piece returns comes back as text, so that a test compares it as it would a
// direct result, and a child that ended any other way says how instead.
//
// The memory cap is watched on resident memory, not set as an address-space
// limit: AddressSanitizer reserves terabytes of address space, so such a limit
// would have to be lifted in the sanitizer build, where the cap is kept this way.
#pragma once
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace unit_support {

// The limits of one child, and whom it runs as.
struct ChildGuard {
    double seconds = 5;
    long megabytes = 1024;   // resident memory
    // Run as user 65534 (nobody) when the test runs as root, whom permissions do
    // not stop: a file nobody may read is then unreadable for the child too.
    bool asOtherUser = false;
};

struct ChildOutcome {
    enum How {
        Finished,   // the piece returned `text`
        TooLong,    // killed: still running at the time limit
        TooLarge,   // killed: its resident memory passed the cap
        Threw,      // the piece threw; `text` is the exception's message
        Failed,     // ended otherwise (a signal, an exit of its own, no other user); `text` says how
    };
    How how = Failed;
    std::string text;
    ChildGuard guard;

    // The text when the piece finished, else a line in angle brackets that says
    // how the child ended.
    std::string Said() const {
        std::ostringstream limit;
        switch (how) {
            case Finished: return text;
            case TooLong: limit << guard.seconds; return "<still running after " + limit.str() + " s>";
            case TooLarge: return "<killed past " + std::to_string(guard.megabytes) + " MB>";
            case Threw: return "<exception: " + text + ">";
            case Failed: return "<" + text + ">";
        }
        return text;
    }
};

namespace guarded_child_detail {

// Exit codes of the child beside 0 (the piece's text is written whole).
constexpr int kThrew = 125, kNoOtherUser = 124, kNotWritten = 123;

// Resident memory of a process in kB, from /proc; 0 once it cannot be read.
inline long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

inline bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The child's side. Nothing returns into the test framework, not even an
// exception: its buffers and handlers stay the parent's.
[[noreturn]] inline void RunChild(const std::function<std::string()>& piece, const ChildGuard& guard, int out) {
    if (guard.asOtherUser && ::getuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(kNoOtherUser);
    int code = 0;
    std::string text;
    try {
        text = piece();
    } catch (const std::exception& e) {
        text = e.what();
        code = kThrew;
    } catch (...) {
        text = "not a std::exception";
        code = kThrew;
    }
    ::_exit(WriteAll(out, text) ? code : kNotWritten);
}

// Takes what the child has written so far; false once it has closed its end.
inline bool Drain(int fd, std::string& text) {
    char bytes[65536];
    for (;;) {
        ssize_t n = ::read(fd, bytes, sizeof bytes);
        if (n > 0) {
            text.append(bytes, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return n < 0 && errno == EAGAIN;
    }
}

inline ChildOutcome Ended(int status, std::string text, const ChildGuard& guard) {
    if (WIFSIGNALED(status))
        return {ChildOutcome::Failed, "killed by signal " + std::to_string(WTERMSIG(status)), guard};
    switch (WEXITSTATUS(status)) {
        case 0: return {ChildOutcome::Finished, text, guard};
        case kThrew: return {ChildOutcome::Threw, text, guard};
        case kNoOtherUser: return {ChildOutcome::Failed, "could not run as user 65534", guard};
        default: return {ChildOutcome::Failed, "child ended with " + std::to_string(WEXITSTATUS(status)), guard};
    }
}

}  // namespace guarded_child_detail

// Runs `piece` in a child process under `guard` and tells how the child ended.
inline ChildOutcome RunInChild(const std::function<std::string()>& piece, const ChildGuard& guard = {}) {
    using namespace guarded_child_detail;
    int channel[2];
    if (::pipe(channel) != 0) return {ChildOutcome::Failed, "no pipe", guard};
    std::fflush(nullptr);   // nothing buffered is written twice
    pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {ChildOutcome::Failed, "no child", guard};
    }
    if (child == 0) {
        ::close(channel[0]);
        RunChild(piece, guard, channel[1]);
    }
    ::close(channel[1]);
    ::fcntl(channel[0], F_SETFL, O_NONBLOCK);

    // Read while waiting, so that a child with much to say is not stopped by a full pipe.
    std::string text;
    bool open = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(guard.seconds);
    for (;;) {
        if (open) {
            pollfd ready = {channel[0], POLLIN, 0};
            ::poll(&ready, 1, 5);
            open = Drain(channel[0], text);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        int status = 0;
        pid_t done;
        while ((done = ::waitpid(child, &status, WNOHANG)) < 0 && errno == EINTR) {}
        if (done == child) {
            if (open) Drain(channel[0], text);
            ::close(channel[0]);
            return Ended(status, text, guard);
        }
        ChildOutcome::How verdict = ChildOutcome::Finished;
        if (ResidentKb(child) > guard.megabytes * 1024) verdict = ChildOutcome::TooLarge;
        else if (std::chrono::steady_clock::now() > deadline) verdict = ChildOutcome::TooLong;
        if (verdict != ChildOutcome::Finished) {
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
            ::close(channel[0]);
            return {verdict, "", guard};
        }
    }
}

// What `piece` returns, read in a guarded child; or, when the child did not
// finish, a line in angle brackets that says how it ended.
inline std::string ReadInChild(const std::function<std::string()>& piece, const ChildGuard& guard = {}) {
    return RunInChild(piece, guard).Said();
}

}  // namespace unit_support
