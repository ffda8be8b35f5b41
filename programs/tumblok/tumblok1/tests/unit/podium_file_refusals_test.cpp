// What stands in the podium file's place without being a regular file, or is
// a file too large for a podium: it is refused at once (a named pipe used to
// hang the game at its end, a link to /dev/zero or a huge sparse file to read
// until memory ran out), the game starts from an empty podium, and only
// nothing at all may be replaced by a new file. And a podium that cannot be
// saved says why.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "podium.h"
#include "scratch_dir.h"
#include "special_files.h"
#include "sticky_place.h"

namespace {

const char* const ThreeGames = "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl";

std::string Loaded(const std::string& path) {
    bool safe = true, wholly = false;
    std::string reason = "untouched";
    Podium podium = LoadPodiumFile(path, &safe, &wholly, &reason);
    return PodiumFileText(podium) + " | " + (safe ? "replaceable" : "kept") + " | " + reason;
}

std::string Saved(const std::string& path, bool keepOld) {
    Podium podium = EmptyPodium();
    EnterPodium(podium, 1, PodiumEntry{1000, 7, 12, "Zoe"});
    std::string reason = "untouched";
    return SavePodiumFile(path, podium, keepOld, &reason) ? "saved" : "not saved: " + reason;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

TEST(Tumblok1PodiumRefusals, AnythingButARegularFileOfAPodiumsSizeIsReadAsNoPodiumAtOnce) {
    unit_support::SpecialFiles files(ThreeGames);
    const std::string empty = "0 0 0 - 0 0 0 - 0 0 0 -";
    const std::string notAFile = "ce n'est pas un fichier ordinaire";
    const std::string tooLarge = "ce fichier depasse " + std::to_string(PodiumFileMaxBytes) + " octets";
    // Blanks after the podium up to the bound, then one byte more.
    const std::string padded = ThreeGames + std::string(PodiumFileMaxBytes - std::strlen(ThreeGames), ' ');
    const std::string atTheBound = files.Write("at-the-bound", padded);
    const std::string pastTheBound = files.Write("past-the-bound", padded + "\n");
    const std::string sparse = files.Sparse("sparse", 200LL << 30);
    auto cases = files.Cases();
    cases.push_back({"200 GB of a sparse file", sparse, false});
    cases.push_back({"a podium of the largest size read", atTheBound, false});
    cases.push_back({"a podium one byte past it", pastTheBound, false});
    struct Expected { const char* what; std::string loaded; };
    const Expected expected[] = {
        {"a folder", empty + " | kept | " + std::strerror(EISDIR)},
        // Nothing at all: a new file may take its place, as for a missing one.
        {"a dangling link", empty + " | replaceable | " + std::strerror(ENOENT)},
        {"a looping link", empty + " | replaceable | " + std::strerror(ELOOP)},
        {"a named pipe", empty + " | kept | " + notAFile},
        {"a link to /dev/zero", empty + " | kept | " + notAFile},
        {"an unreadable file", empty + " | kept | " + std::strerror(EACCES)},
        // Refused before anything is read, and kept: the old file is never replaced.
        {"200 GB of a sparse file", empty + " | kept | " + tooLarge},
        {"a podium of the largest size read", std::string(ThreeGames) + " | replaceable | "},
        {"a podium one byte past it", empty + " | kept | " + tooLarge},
    };
    // Memory well below what reading the sparse file whole would take.
    unit_support::ChildGuard guard;
    guard.megabytes = 256;
    ASSERT_EQ(cases.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_EQ(cases[i].what, expected[i].what);
        EXPECT_EQ(unit_support::ReadInChild(cases[i], Loaded, guard), expected[i].loaded) << cases[i].what;
    }
    // A regular file next to them reads as it is, with no reason given.
    EXPECT_EQ(Loaded(files.Write("regular", ThreeGames)), std::string(ThreeGames) + " | replaceable | ");
}

// "Impossible d'enregistrer le podium dans hiscore.txt" is followed by these
// reasons; what stood in place is left as it was, and nothing is left beside it.
TEST(Tumblok1PodiumRefusals, ASaveThatFailsSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(const std::string& dir)> make;
        bool keepOld;      // the old file is kept as .bak first, as for a damaged one
        bool asOtherUser;  // root writes in any folder: the save is then made by another user
        rlim_t sizeLimit;  // the largest file the save may write, or RLIM_INFINITY
        std::string said;
        std::vector<std::string> entries;
    };
    const std::string notSaved = "not saved: ";
    const auto oldFile = [](const std::string& dir) { std::ofstream(dir + "/hiscore.txt") << ThreeGames; };
    const Case cases[] = {
        {"hiscore.txt is a folder", [](const std::string& dir) { mkdir((dir + "/hiscore.txt").c_str(), 0755); },
         false, false, RLIM_INFINITY, notSaved + std::strerror(EISDIR), {"hiscore.txt"}},
        {"a loop of links", [](const std::string& dir) { symlink("hiscore.txt", (dir + "/hiscore.txt").c_str()); },
         false, false, RLIM_INFINITY, notSaved + std::strerror(ELOOP), {"hiscore.txt"}},
        // A podium the player may write is written over in place instead.
        {"a folder the player may not write in, and a podium the player may not write",
         [&](const std::string& dir) {
             oldFile(dir);
             chmod((dir + "/hiscore.txt").c_str(), 0444);
             chmod(dir.c_str(), 0555);
         },
         false, true, RLIM_INFINITY, notSaved + std::strerror(EACCES), {"hiscore.txt"}},
        {"hiscore.txt.bak is a folder",
         [&](const std::string& dir) {
             oldFile(dir);
             mkdir((dir + "/hiscore.txt.bak").c_str(), 0755);
         },
         true, false, RLIM_INFINITY, notSaved + "hiscore.txt.bak: " + std::strerror(EISDIR),
         {"hiscore.txt", "hiscore.txt.bak"}},
        // The write stops part way, as on a full disk, instead of the process being killed.
        {"a file-size limit below the podium's size", oldFile, false, false, 8, notSaved + std::strerror(EFBIG),
         {"hiscore.txt"}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.path + "/hiscore.txt";
        c.make(dir.path);
        unit_support::ChildGuard guard;
        guard.asOtherUser = c.asOtherUser;
        std::string said = unit_support::ReadInChild(
            [&] {
                const rlimit limit = {c.sizeLimit, c.sizeLimit};
                if (c.sizeLimit != RLIM_INFINITY)
                    setrlimit(RLIMIT_FSIZE, &limit);
                return Saved(path, c.keepOld);
            },
            guard);
        const size_t folder = said.find(dir.path + "/");
        if (folder != std::string::npos)
            said.erase(folder, dir.path.size() + 1);
        EXPECT_EQ(said, c.said) << c.what;
        chmod(dir.path.c_str(), 0700);
        struct stat info;
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            EXPECT_EQ(Bytes(path), ThreeGames) << c.what;
        }
        EXPECT_EQ(dir.Entries(), c.entries) << c.what;
    }
}

namespace {

// What the game does with the podium file at a game's end, where a game of
// 1000 enters first: the podium read, whether the file is kept unwritten and
// why, or how the save went (a damaged file is kept as .bak first).
std::string GameEnd(const std::string& path) {
    bool safe = true, wholly = true;
    std::string reason;
    Podium podium = LoadPodiumFile(path, &safe, &wholly, &reason);
    const std::string read = PodiumFileText(podium) + " | ";
    if (!safe)
        return read + "kept | " + reason;
    EnterPodium(podium, 1, PodiumEntry{1000, 7, 12, "Zoe"});
    std::string why;
    if (!SavePodiumFile(path, podium, !wholly, &why))
        return read + "not saved: " + why;
    return read + (wholly ? "saved" : "saved, the damaged file kept as .bak");
}

}  // namespace

// Another user's link in a sticky folder anyone may write, as /tmp, stands
// for a file the player cannot open: nothing is read through it, nothing is
// copied from it into a .bak, nothing is created where it points, and the
// podium is not saved. The player is user 65534; the links' owners need root
// to be given.
TEST(Tumblok1PodiumRefusals, AnotherUsersLinkInAStickyFolderIsNeitherReadNorCopiedNorWrittenThrough) {
    if (getuid() != 0)
        GTEST_SKIP() << "the links' owners are given by root";
    struct Case {
        const char* what;
        std::function<void(const StickyPlace& place)> make;   // hiscore.txt, and what it leads to
    };
    const Case cases[] = {
        {"a link to the player's private file",
         [](const StickyPlace& place) {
             place.File("secret.txt", "the player's own secret", Player, 0600);
             place.Link("hiscore.txt", "secret.txt", OtherUser);
         }},
        {"a link to nothing", [](const StickyPlace& place) { place.Link("hiscore.txt", "absent.txt", OtherUser); }},
        {"a link to a file of root's",
         [](const StickyPlace& place) {
             place.File("root.txt", "root's own text", 0, 0644);
             place.Link("hiscore.txt", "root.txt", OtherUser);
         }},
    };
    const std::string refused = "0 0 0 - 0 0 0 - 0 0 0 - | kept | " + std::string(std::strerror(EACCES));
    for (const Case& c : cases) {
        ScratchDir dir;
        chmod(dir.path.c_str(), 0755);   // user 65534 passes through
        const StickyPlace place(dir.path);
        c.make(place);
        const std::string before = place.Picture();
        unit_support::ChildGuard guard;
        guard.asOtherUser = true;
        EXPECT_EQ(unit_support::ReadInChild([&] { return GameEnd(place.Path("hiscore.txt")); }, guard), refused)
            << c.what;
        EXPECT_EQ(place.Picture(), before) << c.what;
    }
}

// The copy of a damaged podium is the player's own file: an earlier .bak of
// another user's is never written into nor given the damaged podium for that
// user to read. It is replaced by a file of the player's, or, where the player
// may not replace it, the podium is not saved and the line says why. The other
// user is user 1; the player is root, whom nothing stops, unless the case says
// user 65534.
TEST(Tumblok1PodiumRefusals, AnotherUsersBakIsNeverWrittenInto) {
    if (getuid() != 0)
        GTEST_SKIP() << "the .bak's owner is given by root";
    struct Case {
        const char* what;
        mode_t folderMode;
        bool asOtherUser;   // the player is user 65534
        bool bakLinked;     // the earlier .bak has another hard link, copy.txt
        std::string said;
    };
    const std::string damaged = "900 5 50 Alice 500x 3 30 Bob 100 1 10 Carl";
    const std::string read = "900 5 50 Alice 100 1 10 Carl 0 0 0 - | ";
    const std::string saved = read + "saved, the damaged file kept as .bak";
    const Case cases[] = {
        {"another user's .bak in a sticky folder anyone may write", 01777, false, false, saved},
        {"another user's .bak with another hard link, in a sticky folder anyone may write", 01777, false, true, saved},
        {"another user's .bak in the player's own folder", 0755, false, false, saved},
        // The sticky folder keeps user 65534 from replacing another user's file.
        {"another user's .bak in a sticky folder anyone may write, the player not root", 01777, true, false,
         read + "not saved: hiscore.txt.bak: " + std::strerror(EPERM)},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        chmod(dir.path.c_str(), 0755);   // user 65534 passes through
        const StickyPlace place(dir.path, c.folderMode);
        const uid_t player = c.asOtherUser ? Player : 0;
        place.File("hiscore.txt", damaged, player, 0600);
        place.File("hiscore.txt.bak", "", OtherUser, 0644);
        if (c.bakLinked) {
            ASSERT_EQ(link(place.Path("hiscore.txt.bak").c_str(), place.Path("copy.txt").c_str()), 0) << c.what;
        }
        const std::string before = place.Picture();
        unit_support::ChildGuard guard;
        guard.asOtherUser = c.asOtherUser;
        std::string said = unit_support::ReadInChild([&] { return GameEnd(place.Path("hiscore.txt")); }, guard);
        const size_t folder = said.find(place.path + "/");
        if (folder != std::string::npos)
            said.erase(folder, place.path.size() + 1);
        EXPECT_EQ(said, c.said) << c.what;
        if (c.said != saved) {
            EXPECT_EQ(place.Picture(), before) << c.what;
            continue;
        }
        struct stat bak = {};
        ASSERT_EQ(lstat(place.Path("hiscore.txt.bak").c_str(), &bak), 0) << c.what;
        EXPECT_EQ(bak.st_uid, player) << c.what;
        EXPECT_EQ(bak.st_mode & 07777, 0600u) << c.what;
        EXPECT_EQ(bak.st_nlink, 1u) << c.what;
        EXPECT_EQ(Bytes(place.Path("hiscore.txt.bak")), damaged) << c.what;
        if (c.bakLinked) {
            struct stat copy = {};
            ASSERT_EQ(lstat(place.Path("copy.txt").c_str(), &copy), 0) << c.what;
            EXPECT_EQ(copy.st_uid, OtherUser) << c.what;
            EXPECT_EQ(Bytes(place.Path("copy.txt")), "") << c.what;
        }
    }
}
