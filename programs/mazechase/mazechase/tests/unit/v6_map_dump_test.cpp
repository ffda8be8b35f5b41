// Version 6's dumps "plan.txt" and "plan1.txt": replaced whole at every
// decision, never written through a link onto another file (such as the
// game's own plan), and a dump that cannot be written is said once while the
// game goes on.
#include <gtest/gtest.h>

#include <dirent.h>
#include <ftw.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "plan_fixtures.h"
#include "seeded_games.h"
#include "special_files.h"
#include "strategies/v6_map_dump.h"

namespace {

using v6::Grid;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Grid Filled(int value) {
    Grid grid;
    for (auto& column : grid.values)
        for (int& cell : column) cell = value;
    return grid;
}

// The dump text of a grid holding one value everywhere.
std::string DumpText(int value) {
    std::string line;
    for (int x = 0; x < PlanWidth; ++x) line += std::to_string(value) + "     ";
    std::string text;
    for (int y = 0; y < PlanHeight; ++y) text += line + "\n";
    return text;
}

// What is written on standard error while one of these lives.
class CapturedErrors {
public:
    CapturedErrors() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(saved_); }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// The names in a folder, sorted.
std::vector<std::string> EntriesOf(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh dump folder under /tmp, removed afterwards with all it holds.
class V6MapDump : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/v6mapdumpXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        v6::SetDumpFolder(folder_ + "/");
    }
    void TearDown() override {
        v6::SetDumpFolder("");
        // Deepest first, links themselves rather than what they lead to.
        nftw(folder_.c_str(), [](const char* path, const struct stat*, int, FTW*) { return std::remove(path), 0; }, 16,
             FTW_DEPTH | FTW_PHYS);
    }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    std::vector<std::string> Entries() const { return EntriesOf(folder_); }
    std::string folder_;
};

}  // namespace

// A plan.txt that is a link to the game's plan: the dump replaces the link,
// and the plan stays as it was, so the next game still plays on it.
TEST_F(V6MapDump, ALinkInTheDumpsPlaceIsReplacedAndTheFileItLedToKept) {
    const std::string planText = Bytes(ShippedPlanFile());
    std::ofstream(Path("game_plan.txt"), std::ios::binary) << planText;
    ASSERT_EQ(symlink("game_plan.txt", Path("plan.txt").c_str()), 0);
    ASSERT_EQ(symlink("/nonexistent/elsewhere.txt", Path("plan1.txt").c_str()), 0);
    CapturedErrors errors;
    v6::WriteMapDump("plan.txt", Filled(300));
    v6::WriteMapDump("plan1.txt", Filled(6000));
    EXPECT_EQ(errors.Text(), "");
    EXPECT_EQ(Bytes(Path("game_plan.txt")), planText);
    Plan plan;
    std::string why;
    EXPECT_TRUE(ReadPlan(plan, Path("game_plan.txt").c_str(), &why)) << why;
    for (const char* name : {"plan.txt", "plan1.txt"}) {
        struct stat info;
        ASSERT_EQ(lstat(Path(name).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
    }
    EXPECT_EQ(Bytes(Path("plan.txt")), DumpText(300));
    EXPECT_EQ(Bytes(Path("plan1.txt")), DumpText(6000));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"game_plan.txt", "plan.txt", "plan1.txt"}));
}

// A write cut short (here the file size limit stops it, as a full disk or a
// kill would) leaves the previous dump whole and no temporary file, and says
// why: the limit does not kill the game (SIGXFSZ), the write fails.
TEST_F(V6MapDump, AWriteCutShortLeavesThePreviousDumpWhole) {
    v6::WriteMapDump("plan.txt", Filled(300));
    const std::string said = unit_support::ReadInChild([] {
        CapturedErrors errors;
        struct rlimit limit = {100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        v6::WriteMapDump("plan.txt", Filled(6000));
        return errors.Text();
    });
    EXPECT_EQ(said, "Impossible d'ecrire " + Path("plan.txt") + " : " + std::strerror(EFBIG) + "\n");
    EXPECT_EQ(Bytes(Path("plan.txt")), DumpText(300));
    EXPECT_EQ(Entries(), std::vector<std::string>{"plan.txt"});
}

// Folders where both dumps go: one line for each, however many decisions
// follow, and the game plays exactly as it does when the dumps are written.
TEST_F(V6MapDump, FoldersInTheDumpsPlaceGiveOneLineEachAndTheGameGoesOn) {
    const seeded_games::Outcome written = seeded_games::PlaySeededGame(6, 6, 7, false, 3000);
    ASSERT_GT(written.ticks, 100);
    for (const char* name : {"plan.txt", "plan1.txt"}) {
        std::remove(Path(name).c_str());
        ASSERT_EQ(mkdir(Path(name).c_str(), 0755), 0);
    }
    CapturedErrors errors;
    const seeded_games::Outcome refused = seeded_games::PlaySeededGame(6, 6, 7, false, 3000);
    // The player moves first.
    EXPECT_EQ(errors.Text(), "Impossible d'ecrire " + Path("plan1.txt") + " : " + std::strerror(EISDIR) + "\n" +
                                 "Impossible d'ecrire " + Path("plan.txt") + " : " + std::strerror(EISDIR) + "\n");
    EXPECT_EQ(refused.transcript, written.transcript);
    EXPECT_EQ(refused.score, written.score);
    EXPECT_EQ(refused.ticks, written.ticks);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"plan.txt", "plan1.txt"}));
}

// Dumps at the longest paths the system takes: the temporary file's path must
// fit too, and its name, when the folder is opened first, is a short one.
TEST_F(V6MapDump, DumpsAtTheLongestPathsAreWritten) {
    for (const size_t length : {4090, 4091, 4092, 4093, 4094, 4095}) {
        for (const char* name : {"plan.txt", "plan1.txt"}) {
            // Folders of 150 bytes, and a last one of 50 to 200 bytes that ends at the length asked for.
            std::string folder = Path(std::to_string(length) + name);
            ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
            const auto left = [&] { return length - folder.size() - 1 - std::strlen(name); };
            while (left() > 0) {
                folder += "/" + std::string(left() > 201 ? 150 : left() - 1, 'd');
                ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
            }
            const std::string path = folder + "/" + name;
            ASSERT_EQ(path.size(), length);
            v6::SetDumpFolder(folder + "/");
            std::ofstream(path) << "old";
            CapturedErrors errors;
            v6::WriteMapDump(name, Filled(300));
            EXPECT_EQ(errors.Text(), "") << length;
            EXPECT_EQ(Bytes(path), DumpText(300)) << length;
            EXPECT_EQ(EntriesOf(folder), std::vector<std::string>{name}) << length;
        }
    }
}

// What a dump killed before its rename left under the name a later dump of a
// process of the same number draws first: the dump is written under another
// name, and what is there is left as it is.
TEST_F(V6MapDump, ALeftoverUnderTheTemporarysNameDoesNotStopTheDump) {
    const std::string leftover = "plan1.txt.tmp" + std::to_string(getpid());
    ASSERT_EQ(mkdir(Path(leftover).c_str(), 0755), 0);
    std::ofstream(Path(leftover + "/inside")) << "kept";
    CapturedErrors errors;
    v6::WriteMapDump("plan1.txt", Filled(6000));
    EXPECT_EQ(errors.Text(), "");
    EXPECT_EQ(Bytes(Path("plan1.txt")), DumpText(6000));
    EXPECT_EQ(Bytes(Path(leftover + "/inside")), "kept");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"plan1.txt", leftover}));
}

namespace {
const char* const PreviousDump = "the previous dump\n";
}  // namespace

// Where the dump cannot be replaced by a new file, or the new one would not
// be the same to its users (another owner or group, a hard link cut off), it
// is written over in place; the replacement stays wherever it keeps all that.
// The game runs as user 65534 where it says so and the tests run as root; the
// cases with a file of another user need root to make it.
TEST_F(V6MapDump, WhereTheDumpCannotBeReplacedItIsWrittenInPlace) {
    enum Way { InPlace, Replaced, Untouched };
    struct Case {
        const char* what;
        bool needsRoot;
        bool asOtherUser;
        std::function<void(const std::string& place)> make;   // the folder and plan.txt in it
        int refusal;   // 0 when the dump is written
        Way way;
        uid_t owner;   // after a replacement (in place, the owner is the old file's)
        gid_t group;
        std::vector<std::string> entries;   // of the folder, afterwards
        rlim_t sizeLimit = RLIM_INFINITY;   // the largest file the game may write
        std::string old = PreviousDump;   // what plan.txt holds before
    };
    auto folderAndFile = [&](mode_t folderMode, mode_t fileMode, uid_t uid, gid_t gid,
                             const std::string& previous = PreviousDump) {
        return [=](const std::string& place) {
            const std::string file = place + "/plan.txt";
            std::ofstream(file) << previous;
            chmod(file.c_str(), fileMode);
            if (uid != getuid() || gid != getgid()) {
                EXPECT_EQ(chown(file.c_str(), uid, gid), 0);
            }
            chmod(place.c_str(), folderMode);
        };
    };
    // A previous dump longer than the one written, the new one's size being between the two.
    const std::string longer = DumpText(60000);
    const uid_t me = getuid();
    const gid_t mine = getgid();
    // Who writes the file where the case says another user does.
    const uid_t saver = getuid() == 0 ? 65534 : me;
    const gid_t saverGroup = getuid() == 0 ? 65534 : mine;
    auto linked = [](std::function<void(const std::string&)> make) {
        return [=](const std::string& place) {
            make(place);
            link((place + "/plan.txt").c_str(), (place + "/copy.txt").c_str());
        };
    };
    const Case cases[] = {
        {"a file anyone may write, in a folder the game may not write", false, true,
         folderAndFile(0555, 0666, me, mine), 0, InPlace, me, mine, {"plan.txt"}},
        {"a file the game may not write, in a folder the game may not write", false, true,
         folderAndFile(0555, 0444, me, mine), EACCES, Untouched, me, mine, {"plan.txt"}},
        {"no file, in a folder the game may not write", false, true,
         [](const std::string& place) { chmod(place.c_str(), 0555); }, EACCES, Untouched, me, mine, {}},
        {"a file with another hard link", false, false, linked(folderAndFile(0755, 0644, me, mine)),
         0, InPlace, me, mine, {"copy.txt", "plan.txt"}},
        // The previous dump is longer than the new one: only the new one's size counts against the limit, and a
        // limit below it is found before a byte of the file changes.
        {"a file with another hard link, under a size limit between the new dump's size and the previous one's",
         false, false, linked(folderAndFile(0755, 0644, me, mine, longer)), 0, InPlace, me, mine,
         {"copy.txt", "plan.txt"}, 3200, longer},
        {"a file with another hard link, under a size limit below the new dump's size", false, false,
         linked(folderAndFile(0755, 0644, me, mine, longer)), EFBIG, Untouched, me, mine, {"copy.txt", "plan.txt"},
         100, longer},
        // The links are cut, as they always were, where the file may only be replaced.
        {"a file with another hard link the game may not write, in a folder the game may write", false, true,
         linked(folderAndFile(0777, 0444, me, mine)), 0, Replaced, saver, saverGroup, {"copy.txt", "plan.txt"}},
        {"a file anyone may write, of another user, in a sticky folder anyone may write", true, true,
         folderAndFile(01777, 0666, 0, 0), 0, InPlace, 0, 0, {"plan.txt"}},
        {"a file of another user the game may not write, in a sticky folder anyone may write", true, true,
         folderAndFile(01777, 0644, 0, 0), EACCES, Untouched, 0, 0, {"plan.txt"}},
        {"the game's file in a group the game is not in", true, true, folderAndFile(0777, 0664, 65534, 0), 0,
         InPlace, 65534, 0, {"plan.txt"}},
        // Root may give the new file the old one's owner and group.
        {"another user's file written by root", true, false, folderAndFile(0755, 0640, 65534, 65534), 0, Replaced,
         65534, 65534, {"plan.txt"}},
        // Neither way keeps the owner: replacing the file is the only way left, as it always was.
        {"another user's file the game may not write, in a folder the game may write", true, true,
         folderAndFile(0777, 0644, 0, 0), 0, Replaced, 65534, 65534, {"plan.txt"}},
    };
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);   // user 65534 passes through
    int number = 0;
    for (const Case& c : cases) {
        if (c.needsRoot && getuid() != 0) continue;
        const std::string place = Path("place" + std::to_string(number++)), path = place + "/plan.txt";
        ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
        c.make(place);
        struct stat before = {};
        const bool existed = lstat(path.c_str(), &before) == 0;
        v6::SetDumpFolder(place + "/");
        unit_support::ChildGuard guard;
        guard.asOtherUser = c.asOtherUser;
        const std::string said = unit_support::ReadInChild(
            [&c] {
                CapturedErrors errors;
                const rlimit limit = {c.sizeLimit, c.sizeLimit};
                if (c.sizeLimit != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &limit);
                v6::WriteMapDump("plan.txt", Filled(6000));
                return errors.Text();
            },
            guard);
        const std::string line = "Impossible d'ecrire " + path + " : " + std::strerror(c.refusal) + "\n";
        EXPECT_EQ(said, c.refusal == 0 ? "" : line) << c.what;
        chmod(place.c_str(), 0755);
        EXPECT_EQ(EntriesOf(place), c.entries) << c.what;
        struct stat after = {};
        if (!existed) {
            EXPECT_NE(lstat(path.c_str(), &after), 0) << c.what;
            continue;
        }
        ASSERT_EQ(lstat(path.c_str(), &after), 0) << c.what;
        EXPECT_EQ(Bytes(path), c.way == Untouched ? c.old : DumpText(6000)) << c.what;
        EXPECT_EQ(after.st_ino == before.st_ino, c.way != Replaced) << c.what;
        EXPECT_EQ(after.st_uid, c.owner) << c.what;
        EXPECT_EQ(after.st_gid, c.group) << c.what;
        if (c.way == InPlace) {
            EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777) << c.what;
        }
        if (before.st_nlink > 1) {
            EXPECT_EQ(Bytes(place + "/copy.txt"), c.way == InPlace ? DumpText(6000) : c.old) << c.what;
        }
    }
}

namespace {

// One line for the folder and one per entry in it: name, inode, mode, owner,
// and where a link points or what a regular file holds. Nothing else is
// opened: a named pipe would wait for a writer.
std::string Picture(const std::string& folder) {
    const std::vector<std::string> names = EntriesOf(folder);
    std::ostringstream picture;
    struct stat info = {};
    stat(folder.c_str(), &info);
    picture << std::oct << info.st_mode << std::dec << " " << info.st_uid << "\n";
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        info = {};
        lstat(path.c_str(), &info);
        picture << name << " " << info.st_ino << " " << std::oct << info.st_mode << std::dec << " " << info.st_uid
                << " ";
        if (S_ISLNK(info.st_mode)) {
            char to[PATH_MAX] = {};
            const ssize_t length = readlink(path.c_str(), to, sizeof to);
            picture << "-> " << std::string(to, std::max<ssize_t>(0, length));
        } else if (S_ISREG(info.st_mode)) {
            picture << Bytes(path);
        }
        picture << "\n";
    }
    return picture.str();
}

}  // namespace

// A dump under the name of another user's link in a sticky folder anyone may
// write, as /tmp, is never written through the link, and never said to be
// written: the link cannot be replaced there (EPERM), and the folder, the
// link and what it names stay as they were. The game is user 65534 and the
// link's owner user 1; they need root to be given.
TEST_F(V6MapDump, AnotherUsersLinkInAStickyFolderIsNeitherWrittenThroughNorSaidWritten) {
    if (getuid() != 0) GTEST_SKIP() << "the link's owner is given by root";
    unit_support::SpecialFiles specials("");
    // The game may write the pipe: a write through the link would wait for a reader.
    ASSERT_EQ(chmod(specials.Path("fifo").c_str(), 0666), 0);
    const std::string specialsFolder = specials.Path("fifo").substr(0, specials.Path("fifo").rfind('/'));
    struct Case {
        const char* what;
        std::function<std::string(const std::string& place)> make;   // what the link names, and where
    };
    const Case cases[] = {
        {"a link to the game's private file",
         [](const std::string& place) {
             const std::string secret = place + "/secret.txt";
             std::ofstream(secret) << "the game's own secret\n";
             EXPECT_EQ(chown(secret.c_str(), 65534, 65534), 0);
             EXPECT_EQ(chmod(secret.c_str(), 0600), 0);
             return std::string("secret.txt");
         }},
        {"a link to a named pipe nobody reads", [&](const std::string&) { return specials.Path("fifo"); }},
        {"a link to /dev/null", [](const std::string&) { return std::string("/dev/null"); }},
    };
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);   // user 65534 passes through
    int number = 0;
    for (const Case& c : cases) {
        const std::string place = Path("sticky" + std::to_string(number++)), path = place + "/plan.txt";
        ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
        ASSERT_EQ(chmod(place.c_str(), 01777), 0);
        ASSERT_EQ(symlink(c.make(place).c_str(), path.c_str()), 0);
        ASSERT_EQ(lchown(path.c_str(), 1, 1), 0);
        const std::string before = Picture(place) + Picture(specialsFolder);
        v6::SetDumpFolder(place + "/");
        unit_support::ChildGuard guard;
        guard.asOtherUser = true;
        const std::string said = unit_support::ReadInChild(
            [] {
                CapturedErrors errors;
                v6::WriteMapDump("plan.txt", Filled(6000));
                return errors.Text();
            },
            guard);
        EXPECT_EQ(said, "Impossible d'ecrire " + path + " : " + std::strerror(EPERM) + "\n") << c.what;
        EXPECT_EQ(Picture(place) + Picture(specialsFolder), before) << c.what;
    }
}
