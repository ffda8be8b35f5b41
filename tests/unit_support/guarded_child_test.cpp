// The guard every reader test leans on: a child that hangs, grows without end,
// throws or dies is told apart from one that finishes, and what a finished one
// returns comes back whole, however long.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "guarded_child.h"

using unit_support::ChildGuard;
using unit_support::ChildOutcome;
using unit_support::RunInChild;

TEST(GuardedChild, TellsHowTheChildEnded) {
    struct Case {
        const char* what;
        std::function<std::string()> piece;
        ChildGuard guard;
        ChildOutcome::How how;
        std::string said;
    };
    const std::string long_text(300000, 'x');   // more than a pipe holds
    const Case cases[] = {
        {"returns", [] { return std::string("done"); }, {}, ChildOutcome::Finished, "done"},
        {"returns much", [&] { return long_text; }, {}, ChildOutcome::Finished, long_text},
        {"sleeps", [] { std::this_thread::sleep_for(std::chrono::seconds(30)); return std::string(); },
         {0.5, 1024}, ChildOutcome::TooLong, "<still running after 0.5 s>"},
        {"grows", [] {
             std::vector<char*> kept;
             for (;;) {
                 kept.push_back(new char[16 << 20]);
                 std::memset(kept.back(), 1, 16 << 20);
             }
             return std::string();
         },
         {30, 256}, ChildOutcome::TooLarge, "<killed past 256 MB>"},
        {"throws", []() -> std::string { throw std::runtime_error("no plan"); }, {}, ChildOutcome::Threw,
         "<exception: no plan>"},
        {"is killed", [] { raise(SIGKILL); return std::string(); }, {}, ChildOutcome::Failed,
         "<killed by signal 9>"},
        {"exits", [] { _exit(7); return std::string(); }, {}, ChildOutcome::Failed, "<child ended with 7>"},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const ChildOutcome outcome = RunInChild(c.piece, c.guard);
        EXPECT_EQ(outcome.how, c.how) << c.what;
        EXPECT_EQ(outcome.Said(), c.said) << c.what;
        // Killed at its limit, not long after.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
    }
}

TEST(GuardedChild, RunsAsAnotherUserWhenRootAsksIt) {
    ChildGuard asAnother;
    asAnother.asOtherUser = true;
    const std::string id = unit_support::ReadInChild([] {
        return std::to_string(geteuid()) + " " + std::to_string(getegid()) + " " +
               std::to_string(getgroups(0, nullptr));
    }, asAnother);
    if (getuid() == 0)
        EXPECT_EQ(id, "65534 65534 0");
    else
        EXPECT_EQ(id.substr(0, id.find(' ')), std::to_string(geteuid()));
    // The test itself stays who it was.
    EXPECT_EQ(unit_support::ReadInChild([] { return std::to_string(geteuid()); }), std::to_string(geteuid()));
}
