// A save to a pipe whose reader has gone, with no window open (so that no
// toolkit has set SIGPIPE aside): the call fails with the system's words and
// the program goes on, its own handling of SIGPIPE as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

std::atomic<int> handled{0};
void CountSignal(int) { ++handled; }

// How the program handles SIGPIPE before the save.
enum class Handling { Default, Handler, Ignored, BlockedByProgram };

struct PipeCase {
    const char* name;
    Handling handling;
};
void PrintTo(const PipeCase& c, std::ostream* os) { *os << c.name; }

class BrokenPipeSave : public ::testing::TestWithParam<PipeCase> {};

// In a child whose standard output is a pipe no one reads any more: the save's
// result and line, then how SIGPIPE is handled after it.
TEST_P(BrokenPipeSave, FailsWithTheLineAndLeavesTheProgramsHandling) {
    const PipeCase& c = GetParam();
    const std::vector<Color> picture = {Red, Green, Blue, White};
    std::string said = unit_support::ReadInChild(
        [&] {
            int ends[2];
            if (pipe(ends) != 0 || dup2(ends[1], STDOUT_FILENO) < 0) return std::string("<no pipe>");
            close(ends[0]);
            close(ends[1]);
            struct sigaction action = {};
            action.sa_handler = c.handling == Handling::Handler   ? CountSignal
                                : c.handling == Handling::Ignored ? SIG_IGN
                                                                  : SIG_DFL;
            sigemptyset(&action.sa_mask);
            sigaction(SIGPIPE, &action, nullptr);
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            if (c.handling == Handling::BlockedByProgram) sigprocmask(SIG_BLOCK, &pipeSignal, nullptr);

            testing::internal::CaptureStderr();
            bool ok = SaveColorImage("/dev/stdout", picture.data(), 2, 2);
            std::string line = testing::internal::GetCapturedStderr();

            struct sigaction after = {};
            sigaction(SIGPIPE, nullptr, &after);
            sigset_t mask, pending;
            sigprocmask(SIG_BLOCK, nullptr, &mask);
            sigpending(&pending);
            std::string handling = after.sa_handler == CountSignal ? "handler"
                                   : after.sa_handler == SIG_IGN   ? "ignored"
                                                                   : "default";
            return std::string(ok ? "saved" : "failed") + ": " + line + handling +
                   (sigismember(&mask, SIGPIPE) ? ", blocked" : "") +
                   (sigismember(&pending, SIGPIPE) ? ", pending" : "") +
                   (handled ? ", handled " + std::to_string(handled) : "");
        },
        {10, 1024});
    const std::string line = "Caught exception: unable to write image `/dev/stdout': Broken pipe\n";
    const char* after = c.handling == Handling::Handler            ? "handler"
                        : c.handling == Handling::Ignored          ? "ignored"
                        : c.handling == Handling::BlockedByProgram ? "default, blocked"
                                                                   : "default";
    EXPECT_EQ(said, "failed: " + line + after);
}

INSTANTIATE_TEST_SUITE_P(
    ClosedPipe, BrokenPipeSave,
    ::testing::Values(PipeCase{"default_handling", Handling::Default},
                      PipeCase{"program_handler", Handling::Handler},
                      PipeCase{"ignored_as_a_toolkit_does", Handling::Ignored},
                      PipeCase{"blocked_by_the_program", Handling::BlockedByProgram}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
