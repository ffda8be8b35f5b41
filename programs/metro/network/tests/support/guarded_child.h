// Running a piece of a test in a child process that can neither hang the test
// nor take the machine's memory: the child is killed when it runs too long or
// grows too large, and is always reaped.
#pragma once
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
#include <string>
#include <thread>

struct ChildEnd {
    enum How { Exited, Threw, Signalled, TooLong, TooLarge } how = Exited;
    int code = 0;   // the exit code, or the signal

    bool ExitedWith(int wanted) const { return how == Exited && code == wanted; }
    std::string Describe() const {
        switch (how) {
            case Exited: return "exited with " + std::to_string(code);
            case Threw: return "threw an exception (its text is on stderr)";
            case Signalled: return "ended by signal " + std::to_string(code);
            case TooLong: return "killed: still running at the time limit";
            case TooLarge: return "killed: grew past the memory limit";
        }
        return "";
    }
};

namespace guarded_child_detail {

// Resident memory of a process in kB, from /proc; 0 when it cannot be read.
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

// The exit code of a child whose body threw.
const int kThrew = 125;

// The child's side: body's result as its exit code. Nothing returns into the
// test framework, whose buffers and handlers stay the parent's.
[[noreturn]] inline void RunChild(const std::function<int()>& body) {
    int code = kThrew;
    try {
        code = body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child threw: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "child threw\n");
    }
    ::_exit(code);
}

inline pid_t WaitFor(pid_t pid, int& status, int options) {
    pid_t done;
    while ((done = ::waitpid(pid, &status, options)) < 0 && errno == EINTR) {}
    return done;
}

}  // namespace guarded_child_detail

// Runs body in a child process and tells how the child ended; its exit code is
// what body returns (kThrew when it throws). The child is killed past `seconds`, or once its resident
// memory passes `megabytes`.
inline ChildEnd RunGuarded(const std::function<int()>& body, double seconds, long megabytes) {
    using namespace guarded_child_detail;
    pid_t pid = ::fork();
    if (pid < 0) return ChildEnd{ChildEnd::Signalled, -1};
    if (pid == 0) RunChild(body);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        if (WaitFor(pid, status, WNOHANG) == pid) {
            if (WIFSIGNALED(status)) return ChildEnd{ChildEnd::Signalled, WTERMSIG(status)};
            if (WEXITSTATUS(status) == kThrew) return ChildEnd{ChildEnd::Threw, kThrew};
            return ChildEnd{ChildEnd::Exited, WEXITSTATUS(status)};
        }
        ChildEnd::How verdict = ChildEnd::Exited;
        if (ResidentKb(pid) > megabytes * 1024) verdict = ChildEnd::TooLarge;
        else if (std::chrono::steady_clock::now() > deadline) verdict = ChildEnd::TooLong;
        if (verdict != ChildEnd::Exited) {
            ::kill(pid, SIGKILL);
            WaitFor(pid, status, 0);
            return ChildEnd{verdict, 0};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
