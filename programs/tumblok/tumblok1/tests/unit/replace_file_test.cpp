#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <dirent.h>
#include <unistd.h>

#include "guarded_child.h"
#include "replace_file.h"
#include "scratch_dir.h"
#include "sticky_place.h"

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
    // The longest name a folder takes: the temporary's name is then cut short.
    for (const std::string& name : {std::string("hiscore.txt"), std::string(255, 'h')}) {
        ScratchDir dir;
        std::string path = dir.path + "/" + name;
        const std::string old = "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl";
        const std::string next = "1000 7 12 Zoe 900 5 50 Alice 500 3 30 Bob";
        const ReplaceStep steps[] = {ReplaceStep::TemporaryWritten, ReplaceStep::TemporarySynced,
                                     ReplaceStep::Renamed};
        for (int round = 0; round < 20; ++round) {
            const std::string where = "round " + std::to_string(round) + " of " + name.substr(0, 12);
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
            ASSERT_TRUE(WIFSIGNALED(status)) << where;
            std::string now = ReadBytes(path);
            EXPECT_TRUE(now == old || now == next) << where << ": " << now;
            EXPECT_EQ(now == next, killAt == ReplaceStep::Renamed) << where;
            // The next save, in this process, removes what the dead one left.
            ASSERT_TRUE(ReplaceFileAtomically(path, old));
            EXPECT_EQ(dir.Entries(), std::vector<std::string>{name}) << where;
        }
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

namespace {

const char* const OldPodium = "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl";
const char* const NewPodium = "1000 7 12 Zoe 900 5 50 Alice";   // shorter: no tail of the old one may stay

// "saved", or why not.
std::string Saved(const std::string& path) {
    int error = 0;
    return ReplaceFileAtomically(path, NewPodium, &error) ? "saved" : std::strerror(error);
}

// A path of exactly `length` bytes under root, its folders made: names of
// at most 200 bytes, the file's about 100.
std::string PathOfLength(const std::string& root, size_t length) {
    std::string path = root;
    while (length - path.size() > 1 + 100) {
        path += "/" + std::string(std::min<size_t>(200, length - path.size() - 1 - 100), 'd');
        mkdir(path.c_str(), 0700);
    }
    return path + "/" + std::string(length - path.size() - 1, 'f');
}

std::vector<std::string> EntriesOf(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Names up to the longest a folder takes, and paths up to the longest the
// system takes: the temporary file's name must fit too.
TEST(Tumblok1ReplaceFile, NamesAndPathsUpToTheLimitsAreSaved) {
    const std::string e = "\xc3\xa9";   // é, two bytes
    std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> cases;
    for (size_t length : {251, 252, 253, 254, 255})
        cases.push_back({"a name of " + std::to_string(length) + " bytes",
                         [length](const std::string& dir) { return dir + "/" + std::string(length, 'n'); }});
    std::string accented;
    for (int i = 0; i < 127; ++i)
        accented += e;
    cases.push_back({"a name of 127 accented letters and one more",
                     [accented](const std::string& dir) { return dir + "/" + accented + "x"; }});
    for (size_t length : {4090, 4091, 4092, 4093, 4094, 4095})
        cases.push_back({"a path of " + std::to_string(length) + " bytes",
                         [length](const std::string& dir) { return PathOfLength(dir, length); }});
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string path = c.second(dir.path);
        ASSERT_LE(path.size(), 4095u) << c.first;
        const std::string folder = path.substr(0, path.rfind('/')), name = path.substr(path.rfind('/') + 1);
        ASSERT_TRUE(std::ofstream(path) << OldPodium) << c.first;
        EXPECT_EQ(Saved(path), "saved") << c.first;
        EXPECT_EQ(ReadBytes(path), NewPodium) << c.first;
        EXPECT_EQ(EntriesOf(folder), std::vector<std::string>{name}) << c.first;
    }
}

// What a save killed before its rename left under the name a later save of
// a process of the same number draws first: the save goes on under another
// name, and never opens what is there.
TEST(Tumblok1ReplaceFile, ALeftoverUnderTheTemporarysNameDoesNotStopTheSave) {
    ScratchDir dir;
    const std::string path = dir.path + "/hiscore.txt";
    const std::string leftover = "hiscore.txt.tmp" + std::to_string(getpid());
    std::ofstream(path) << OldPodium;
    // A folder with a file in it is not removed as a stale temporary file is.
    ASSERT_EQ(mkdir((dir.path + "/" + leftover).c_str(), 0755), 0);
    std::ofstream(dir.path + "/" + leftover + "/inside") << "kept";
    EXPECT_EQ(Saved(path), "saved");
    EXPECT_EQ(ReadBytes(path), NewPodium);
    EXPECT_EQ(ReadBytes(dir.path + "/" + leftover + "/inside"), "kept");
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"hiscore.txt", leftover}));
}

// Where the file cannot be replaced by a new one, or the new one would not be
// the same to its users (another owner or group, a hard link cut off), it is
// written over in place; the replacement stays wherever it keeps all that.
// The saver is user 65534 where it says so and the tests run as root; the
// cases with a file of another user need root to make it.
TEST(Tumblok1ReplaceFile, WhereTheFileCannotBeReplacedItIsWrittenInPlace) {
    enum Way { InPlace, Replaced, Untouched };
    struct Case {
        const char* what;
        bool needsRoot;
        bool asOtherUser;
        std::function<void(const std::string& place)> make;   // the folder and hiscore.txt in it
        std::string said;
        Way way;
        uid_t owner;   // after a replacement (in place, the owner is the old file's)
        gid_t group;
        std::vector<std::string> entries;   // of the folder, afterwards
        rlim_t sizeLimit = RLIM_INFINITY;   // the largest file the saver may write
    };
    const std::string podium = "hiscore.txt";
    auto folderAndFile = [](mode_t folderMode, mode_t fileMode, uid_t uid, gid_t gid) {
        return [=](const std::string& place) {
            const std::string file = place + "/hiscore.txt";
            std::ofstream(file) << OldPodium;
            chmod(file.c_str(), fileMode);
            if (uid != getuid() || gid != getgid()) {
                EXPECT_EQ(chown(file.c_str(), uid, gid), 0);
            }
            chmod(place.c_str(), folderMode);
        };
    };
    const uid_t me = getuid();
    const gid_t mine = getgid();
    // Who writes the file where the case says another user does.
    const uid_t saver = getuid() == 0 ? 65534 : me;
    const gid_t saverGroup = getuid() == 0 ? 65534 : mine;
    auto linked = [](std::function<void(const std::string&)> make) {
        return [=](const std::string& place) {
            make(place);
            link((place + "/hiscore.txt").c_str(), (place + "/copy.txt").c_str());
        };
    };
    const Case cases[] = {
        {"a file anyone may write, in a folder the saver may not write", false, true,
         folderAndFile(0555, 0666, me, mine), "saved", InPlace, me, mine, {podium}},
        {"a file the saver may not write, in a folder the saver may not write", false, true,
         folderAndFile(0555, 0444, me, mine), std::strerror(EACCES), Untouched, me, mine, {podium}},
        {"no file, in a folder the saver may not write", false, true,
         [](const std::string& place) { chmod(place.c_str(), 0555); }, std::strerror(EACCES), Untouched, me, mine, {}},
        {"a file with another hard link", false, false, linked(folderAndFile(0755, 0644, me, mine)),
         "saved", InPlace, me, mine, {"copy.txt", podium}},
        // The old podium is longer than the new one: only the new one's size counts against the limit, and a
        // limit below it is found before a byte of the file changes.
        {"a file with another hard link, under a size limit between the new podium's size and the old one's",
         false, false, linked(folderAndFile(0755, 0644, me, mine)), "saved", InPlace, me, mine,
         {"copy.txt", podium}, 35},
        {"a file with another hard link, under a size limit below the new podium's size", false, false,
         linked(folderAndFile(0755, 0644, me, mine)), std::strerror(EFBIG), Untouched, me, mine,
         {"copy.txt", podium}, 10},
        // The links are cut, as they always were, where the file may only be replaced.
        {"a file with another hard link the saver may not write, in a folder the saver may write", false, true,
         linked(folderAndFile(0777, 0444, me, mine)), "saved", Replaced, saver, saverGroup, {"copy.txt", podium}},
        {"a file anyone may write, of another user, in a sticky folder anyone may write", true, true,
         folderAndFile(01777, 0666, 0, 0), "saved", InPlace, 0, 0, {podium}},
        {"a file of another user the saver may not write, in a sticky folder anyone may write", true, true,
         folderAndFile(01777, 0644, 0, 0), std::strerror(EACCES), Untouched, 0, 0, {podium}},
        {"the saver's file in a group the saver is not in", true, true, folderAndFile(0777, 0664, 65534, 0), "saved",
         InPlace, 65534, 0, {podium}},
        // Root may give the new file the old one's owner and group.
        {"another user's file saved by root", true, false, folderAndFile(0755, 0640, 65534, 65534), "saved",
         Replaced, 65534, 65534, {podium}},
        // Neither way keeps the owner: replacing the file is the only way left, as it always was.
        {"another user's file the saver may not write, in a folder the saver may write", true, true,
         folderAndFile(0777, 0644, 0, 0), "saved", Replaced, 65534, 65534, {podium}},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && getuid() != 0)
            continue;
        ScratchDir dir;
        chmod(dir.path.c_str(), 0755);   // user 65534 passes through
        const std::string place = dir.path + "/place", path = place + "/hiscore.txt";
        ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
        c.make(place);
        struct stat before = {};
        const bool existed = lstat(path.c_str(), &before) == 0;
        unit_support::ChildGuard guard;
        guard.asOtherUser = c.asOtherUser;
        const std::string said = unit_support::ReadInChild(
            [&] {
                const rlimit limit = {c.sizeLimit, c.sizeLimit};
                if (c.sizeLimit != RLIM_INFINITY)
                    setrlimit(RLIMIT_FSIZE, &limit);
                return Saved(path);
            },
            guard);
        EXPECT_EQ(said, c.said) << c.what;
        chmod(place.c_str(), 0755);
        EXPECT_EQ(EntriesOf(place), c.entries) << c.what;
        struct stat after = {};
        if (!existed) {
            EXPECT_NE(lstat(path.c_str(), &after), 0) << c.what;
            continue;
        }
        ASSERT_EQ(lstat(path.c_str(), &after), 0) << c.what;
        EXPECT_EQ(ReadBytes(path), c.way == Untouched ? OldPodium : NewPodium) << c.what;
        EXPECT_EQ(after.st_ino == before.st_ino, c.way != Replaced) << c.what;
        EXPECT_EQ(after.st_uid, c.owner) << c.what;
        EXPECT_EQ(after.st_gid, c.group) << c.what;
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777) << c.what;
        if (before.st_nlink > 1) {
            EXPECT_EQ(ReadBytes(place + "/copy.txt"), c.way == InPlace ? NewPodium : OldPodium) << c.what;
        }
    }
}

// In a sticky folder anyone may write, as /tmp, a symbolic link is followed
// only where the kernel's guard on such links would follow it, whatever that
// guard's setting: when its owner is the saver or the folder's owner. Another
// user's link there is not followed, at any hop of a chain: the save is
// refused (EACCES) and the folder, the link and what it names stay as they
// were. Elsewhere, and for those owners, the link is written through. The
// saver is user 65534; the links' owners need root to be given.
TEST(Tumblok1ReplaceFile, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
    if (getuid() != 0)
        GTEST_SKIP() << "the links' owners are given by root";
    struct Case {
        const char* what;
        mode_t folderMode;
        std::function<void(const StickyPlace& place)> make;   // hiscore.txt, and what it leads to
        std::string said;
        const char* written;   // the file that holds the new podium afterwards, or none: nothing changed
    };
    const std::string secret = "the saver's own secret";
    auto privateFile = [&](const StickyPlace& place) { place.File("secret.txt", secret, Player, 0600); };
    auto linkOf = [&](uid_t owner) {
        return [=](const StickyPlace& place) {
            privateFile(place);
            place.Link("hiscore.txt", "secret.txt", owner);
        };
    };
    const Case cases[] = {
        {"another user's link to the saver's private file", 01777, linkOf(OtherUser), std::strerror(EACCES), nullptr},
        {"another user's link to nothing", 01777,
         [](const StickyPlace& place) { place.Link("hiscore.txt", "absent.txt", OtherUser); }, std::strerror(EACCES),
         nullptr},
        // The save through it was already refused: the file is root's.
        {"another user's link to a file of root's", 01777,
         [](const StickyPlace& place) {
             place.File("root.txt", "root's own text", 0, 0644);
             place.Link("hiscore.txt", "root.txt", OtherUser);
         },
         std::strerror(EACCES), nullptr},
        {"the saver's link to another user's link to the saver's private file", 01777,
         [&](const StickyPlace& place) {
             privateFile(place);
             place.Link("other.txt", "secret.txt", OtherUser);
             place.Link("hiscore.txt", "other.txt", Player);
         },
         std::strerror(EACCES), nullptr},
        {"the saver's own link", 01777, linkOf(Player), "saved", "secret.txt"},
        {"the folder owner's link", 01777, linkOf(0), "saved", "secret.txt"},
        {"another user's link in a folder anyone may write that is not sticky", 0777, linkOf(OtherUser), "saved",
         "secret.txt"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        chmod(dir.path.c_str(), 0755);   // user 65534 passes through
        const StickyPlace place(dir.path, c.folderMode);
        c.make(place);
        const std::string before = place.Picture();
        unit_support::ChildGuard guard;
        guard.asOtherUser = true;
        EXPECT_EQ(unit_support::ReadInChild([&] { return Saved(place.Path("hiscore.txt")); }, guard), c.said)
            << c.what;
        if (!c.written) {
            EXPECT_EQ(place.Picture(), before) << c.what;
            continue;
        }
        EXPECT_EQ(ReadBytes(place.Path(c.written)), NewPodium) << c.what;
        struct stat link = {};
        ASSERT_EQ(lstat(place.Path("hiscore.txt").c_str(), &link), 0) << c.what;
        EXPECT_TRUE(S_ISLNK(link.st_mode)) << c.what;
    }
}

// A save removes only the saver's own leftover temporary files: in a folder
// anyone may write, another user's file under a temporary's name stays, even
// when no process has its number or the number is the saver's, and even when
// the saver is root. Root saves in this process, whose number it is; user
// 65534 saves in a child.
TEST(Tumblok1ReplaceFile, OnlyTheSaversOwnLeftoversAreRemoved) {
    if (getuid() != 0)
        GTEST_SKIP() << "the leftovers' owners are given by root";
    struct Case {
        const char* what;
        mode_t folderMode;
        bool asOtherUser;   // the saver is user 65534, not root
        std::string leftover;
        uid_t owner;
        bool stays;
    };
    const std::string gone = "hiscore.txt.tmp999999999.0123abcd";   // above any process number
    const std::string ofThisProcess = "hiscore.txt.tmp" + std::to_string(getpid()) + ".0123abcd";
    const Case cases[] = {
        {"another user's leftover of a process that is gone, root saving", 01777, false, gone, OtherUser, true},
        {"another user's file under root's own process number, root saving", 01777, false, ofThisProcess, OtherUser,
         true},
        {"another user's leftover in a folder anyone may write that is not sticky", 0777, true, gone, OtherUser, true},
        {"root's own leftover of a process that is gone", 01777, false, gone, 0, false},
        {"the saver's own leftover of a process that is gone", 01777, true, gone, Player, false},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        chmod(dir.path.c_str(), 0755);   // user 65534 passes through
        const StickyPlace place(dir.path, c.folderMode);
        place.File(c.leftover, "a leftover", c.owner, 0644);
        if (c.asOtherUser) {
            unit_support::ChildGuard guard;
            guard.asOtherUser = true;
            EXPECT_EQ(unit_support::ReadInChild([&] { return Saved(place.Path("hiscore.txt")); }, guard), "saved")
                << c.what;
        } else {
            EXPECT_EQ(Saved(place.Path("hiscore.txt")), "saved") << c.what;
        }
        const std::vector<std::string> kept = {"hiscore.txt", c.leftover};
        EXPECT_EQ(EntriesOf(place.path), c.stays ? kept : std::vector<std::string>{"hiscore.txt"}) << c.what;
        if (c.stays) {
            EXPECT_EQ(ReadBytes(place.Path(c.leftover)), "a leftover") << c.what;
        }
    }
}
