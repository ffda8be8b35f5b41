#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "guarded_child.h"
#include "replace_file.h"
#include "scratch_dir.h"

static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(Tumblok1ReplaceFile, ReplacesTheWholeContentAndKeepsThePermissions) {
    ScratchDir dir;
    std::string path = dir.path + "/hiscore.txt";
    std::ofstream(path) << "a much longer old content that must not leave a tail behind";
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(ReplaceFileAtomically(path, "short"));
    EXPECT_EQ(ReadBytes(path), "short");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"hiscore.txt"});
}

TEST(Tumblok1ReplaceFile, AFailureLeavesTheOldFileAndNoLeftovers) {
    ScratchDir dir;
    // No such directory: nothing can be created.
    EXPECT_FALSE(ReplaceFileAtomically(dir.path + "/missing/hiscore.txt", "new"));
    // A directory stands where the file goes: the rename fails.
    std::string taken = dir.path + "/hiscore.txt";
    ASSERT_EQ(mkdir(taken.c_str(), 0755), 0);
    EXPECT_FALSE(ReplaceFileAtomically(taken, "new"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"hiscore.txt"});
}

TEST(Tumblok1ReplaceFile, ADiskThatFillsUpMidWriteLeavesTheOldFile) {
    ScratchDir dir;
    std::string path = dir.path + "/hiscore.txt";
    std::ofstream(path) << "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl";
    // In a child process, files may grow to 8 bytes only: the write stops
    // part way as it would on a full disk (the save itself keeps SIGXFSZ from
    // killing the process).
    const std::string said = unit_support::ReadInChild([&] {
        struct rlimit limit = {8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        return std::string(ReplaceFileAtomically(path, "1000 7 12 Zoe 900 5 50 Alice 500 3 30 Bob") ? "saved"
                                                                                                  : "not saved");
    });
    EXPECT_EQ(said, "not saved");
    EXPECT_EQ(ReadBytes(path), "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"hiscore.txt"});
}

// A save killed between any two of its steps leaves the old file or the new
// one, whole; the temporary file it may leave is removed by the next save,
// whatever process id it was made under.
namespace {
ReplaceStep killAt;
void KillAtStep(ReplaceStep step) {
    if (step == killAt)
        raise(SIGKILL);
}
}  // namespace

TEST(Tumblok1ReplaceFile, ASaveKilledAtAnyStepLeavesOneWholeFileAndTheNextSaveCleansUp) {
    ScratchDir dir;
    std::string path = dir.path + "/hiscore.txt";
    const std::string old = "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl";
    const std::string next = "1000 7 12 Zoe 900 5 50 Alice 500 3 30 Bob";
    const ReplaceStep steps[] = {ReplaceStep::TemporaryWritten, ReplaceStep::TemporarySynced, ReplaceStep::Renamed};
    for (int round = 0; round < 20; ++round) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << old;
        killAt = steps[round % 3];
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SetReplaceStepHook(KillAtStep);
            ReplaceFileAtomically(path, next);
            _exit(3);   // never reached: the hook kills the process
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        std::string now = ReadBytes(path);
        EXPECT_TRUE(now == old || now == next) << "round " << round << ": " << now;
        EXPECT_EQ(now == next, killAt == ReplaceStep::Renamed) << "round " << round;
        // The next save, in this process, removes what the dead one left.
        ASSERT_TRUE(ReplaceFileAtomically(path, old));
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"hiscore.txt"}) << "round " << round;
    }
}

TEST(Tumblok1ReplaceFile, TemporariesOfLiveProcessesAndOtherFilesAreLeftAlone) {
    ScratchDir dir;
    std::string path = dir.path + "/hiscore.txt";
    std::string live = path + ".tmp1";                      // process 1 always runs
    std::string other = dir.path + "/hiscore.txt.tmpnotes";  // not a process id
    std::ofstream(live) << "x";
    std::ofstream(other) << "y";
    ASSERT_TRUE(ReplaceFileAtomically(path, "new"));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"hiscore.txt", "hiscore.txt.tmp1", "hiscore.txt.tmpnotes"}));
}
