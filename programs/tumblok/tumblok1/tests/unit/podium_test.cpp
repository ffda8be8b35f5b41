/*
 * Tests the podium of the three best games. It covers parsing the text, ranking and entering a new
 * score, writing the one-line file form and the French listing, and loading and saving the file on
 * disk. FromText runs a string through ReadPodium, and the file tests write raw bytes into a fresh
 * ScratchDir and read them back. LoadPodiumFile reports through optional out-pointers whether the
 * path may be replaced and whether the whole file read soundly. SavePodiumFile's third argument
 * asks for the old file to be kept as .bak first, and several tests pass the load's result into
 * that argument.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "guarded_child.h"
#include "podium.h"
#include "scratch_dir.h"

// Wraps text in a stream so that parsing can be tested without a file.
static Podium FromText(const std::string& text) {
    std::istringstream in(text);
    return ReadPodium(in);
}

// Four fields per entry, in the order score, level, rows and name, best game first, written with
// single blanks. This is also the form PodiumFileText gives back.
static const char* const ThreeGames = "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl";

TEST(Tumblok1Podium, AGameEntersAtItsRankAndTheFileHoldsTheNewOrder) {
    struct Case { const char* what; int score; int rank; const char* bytes; };
    // A game must beat a score strictly to take its place. A score equal to the second ranks 3,
    // below it, and one equal to the third gets rank 0, meaning no place.
    const Case cases[] = {
        {"above the first", 1000, 1, "1000 7 12 Zoe 900 5 50 Alice 500 3 30 Bob"},
        {"between first and second", 600, 2, "900 5 50 Alice 600 7 12 Zoe 500 3 30 Bob"},
        {"equal to the second", 500, 3, "900 5 50 Alice 500 3 30 Bob 500 7 12 Zoe"},
        {"just above the third", 101, 3, "900 5 50 Alice 500 3 30 Bob 101 7 12 Zoe"},
        {"equal to the third", 100, 0, "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl"},
        {"below the third", 40, 0, "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl"},
    };
    for (const Case& c : cases) {
        Podium podium = FromText(ThreeGames);
        int rank = EntryRank(podium, c.score);
        EXPECT_EQ(rank, c.rank) << c.what;
        // Rank 0 means the game misses the podium, so nothing is entered and the text stays as it
        // was read.
        if (rank)
            EnterPodium(podium, rank, PodiumEntry{c.score, 7, 12, "Zoe"});
        EXPECT_EQ(PodiumFileText(podium), c.bytes) << c.what;
    }
}

TEST(Tumblok1Podium, DamagedEntriesAreSkippedAndEverySoundOneIsKept) {
    const std::string empty = "0 0 0 -";
    struct Case { const char* what; std::string text; std::string bytes; bool wholly; };
    // A bad field drops its whole entry, the sound entries move up, and empty places fill the end
    // as 0 0 0 -. Wholly is false whenever anything was dropped or left over, but an empty file
    // counts as wholly read.
    const Case cases[] = {
        {"empty file", "", empty + " " + empty + " " + empty, true},
        {"any white space between fields", "  900\n5\t50 Alice\r\n\n500 3 30\tBob 100 1 10 Carl\n", ThreeGames, true},
        {"fields past the twelfth", "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl 7 7 7 Dan", ThreeGames, false},
        {"cut inside the second entry", "900 5 50 Alice 500 3", "900 5 50 Alice " + empty + " " + empty, false},
        {"cut before the third name", "900 5 50 Alice 500 3 30 Bob 100 1 10",
         "900 5 50 Alice 500 3 30 Bob " + empty, false},
        {"a word where the second score belongs", "900 5 50 Alice abc 3 30 Bob 100 1 10 Carl",
         "900 5 50 Alice 100 1 10 Carl " + empty, false},
        {"a number glued to letters", "900 5 50 Alice 500x 3 30 Bob 100 1 10 Carl",
         "900 5 50 Alice 100 1 10 Carl " + empty, false},
        {"a negative count in the first entry", "900 5 -50 Alice 500 3 30 Bob 100 1 10 Carl",
         "500 3 30 Bob 100 1 10 Carl " + empty, false},
        {"two damaged entries", "x 5 50 Alice 500 3 30 Bob 100 y 10 Carl", "500 3 30 Bob " + empty + " " + empty,
         false},
        {"a score too large for the game", "99999999999 5 50 Alice", empty + " " + empty + " " + empty, false},
        {"binary junk", std::string("\x01\x02\xff\xfe", 4), empty + " " + empty + " " + empty, false},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        // Starting from the opposite of the expected value shows that ReadPodium really sets the
        // flag.
        bool wholly = !c.wholly;
        EXPECT_EQ(PodiumFileText(ReadPodium(in, &wholly)), c.bytes) << c.what;
        EXPECT_EQ(wholly, c.wholly) << c.what;
    }
}

TEST(Tumblok1Podium, EmptyPlacesAreBeatenByAnyGame) {
    // An empty place shows 0 0 0 -, so even a score of 10 beats it: second behind Alice, or first
    // on an empty podium.
    Podium podium = FromText("900 5 50 Alice");
    EXPECT_EQ(EntryRank(podium, 10), 2);
    EXPECT_EQ(EntryRank(EmptyPodium(), 10), 1);
}

TEST(Tumblok1Podium, ListingLinesUpTheNames) {
    // Each rank has its own label, the name is followed by two blanks, and an empty place shows
    // its dash and zeros.
    Podium podium = FromText("120450 12 130 Alice 500 3 30 Bob");
    EXPECT_EQ(PodiumListing(podium),
              "Podium des hiscores:\n"
              "Tumblok d'Or:      Alice  Score:120450   Niveau:12   Lignes:130\n"
              "Tumblok d'Argent:  Bob  Score:500   Niveau:3   Lignes:30\n"
              "Tumblok de Bronze: -  Score:0   Niveau:0   Lignes:0\n");
}

TEST(Tumblok1Podium, CongratulationsHaveAccentsOnlyForTheFirstPlace) {
    // Only rank 1 gets the accented spelling.
    EXPECT_EQ(CongratulationText(1), "Félicitations, vous êtes dans le Top 3! Entrez votre nom.");
    EXPECT_EQ(CongratulationText(2), "Felicitations, vous etes dans le Top 3! Entrez votre nom.");
    EXPECT_EQ(CongratulationText(3), "Felicitations, vous etes dans le Top 3! Entrez votre nom.");
}

static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Writes the bytes exactly, with no newline added. The temporary stream closes at the end of the
// statement, so the file is complete before the next line runs.
static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file loads as an empty podium. Saving then creates it and leaves nothing else in the
// folder.
TEST(Tumblok1PodiumFile, AMissingFileStartsAnEmptyPodiumAndIsCreated) {
    ScratchDir dir;
    std::string path = dir.path + "/hiscore.txt";
    Podium podium = LoadPodiumFile(path);
    ASSERT_EQ(EntryRank(podium, 30), 1);
    EnterPodium(podium, 1, PodiumEntry{30, 10, 0, "Zoe"});
    ASSERT_TRUE(SavePodiumFile(path, podium));
    EXPECT_EQ(ReadBytes(path), "30 10 0 Zoe 0 0 0 - 0 0 0 -");
    EXPECT_EQ(PodiumFileText(LoadPodiumFile(path)), "30 10 0 Zoe 0 0 0 - 0 0 0 -");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"hiscore.txt"});
}

TEST(Tumblok1PodiumFile, AGameThatTiesTheThirdRewritesTheFileUnchangedWithSingleBlanks) {
    ScratchDir dir;
    std::string path = dir.path + "/hiscore.txt";
    // A doubled blank and newline separators go in, and the rewrite gives back the single-blank
    // form of ThreeGames.
    WriteBytes(path, "900  5 50 Alice\n500 3 30 Bob\n100 1 10 Carl\n");
    Podium podium = LoadPodiumFile(path);
    EXPECT_EQ(EntryRank(podium, 100), 0);
    ASSERT_TRUE(SavePodiumFile(path, podium));
    EXPECT_EQ(ReadBytes(path), ThreeGames);
}

TEST(Tumblok1PodiumFile, AnUnreadablePathGivesAnEmptyPodium) {
    ScratchDir dir;
    // A directory where the file should be.
    EXPECT_EQ(PodiumFileText(LoadPodiumFile(dir.path)), "0 0 0 - 0 0 0 - 0 0 0 -");
}

// A podium file the player may not read is never written over: the scores in
// it would be lost. (Run as another user when the tests run as root, since
// root reads every file.)
TEST(Tumblok1PodiumFile, AFileThatExistsButCannotBeReadIsNotSafeToReplace) {
    ScratchDir dir;
    // Mode 0755 on the folder lets the other user reach the file, while mode 0 on the file keeps
    // that user from reading it.
    ASSERT_EQ(chmod(dir.path.c_str(), 0755), 0);
    std::string path = dir.path + "/hiscore.txt";
    WriteBytes(path, ThreeGames);
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    unit_support::ChildGuard asAnotherUser;
    asAnotherUser.asOtherUser = true;
    const std::string loaded = unit_support::ReadInChild([&] {
        // Each flag starts at the opposite of its expected value, so the result shows that
        // LoadPodiumFile set it.
        bool missingSafe = false, lockedSafe = true;
        LoadPodiumFile(dir.path + "/absent.txt", &missingSafe);
        Podium podium = LoadPodiumFile(path, &lockedSafe);
        return std::string("absent: ") + (missingSafe ? "replaceable" : "kept") +
               ", unreadable: " + (lockedSafe ? "replaceable" : "kept") +
               ", a score of 1 ranks " + std::to_string(EntryRank(podium, 1));
    }, asAnotherUser);
    // A missing file may be replaced but an unreadable one is kept. A score of 1 ranks first
    // because the unreadable file loads as an empty podium.
    EXPECT_EQ(loaded, "absent: replaceable, unreadable: kept, a score of 1 ranks 1");
    // Giving the read bit back lets the parent confirm the file's bytes were left untouched.
    chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadBytes(path), ThreeGames);
}

// A file that was not wholly sound is kept beside the new one before the
// podium is written over it; a sound one is simply replaced.
TEST(Tumblok1PodiumFile, ADamagedFileIsKeptAsBakBeforeTheRewrite) {
    ScratchDir dir;
    std::string path = dir.path + "/hiscore.txt";
    const std::string damaged = "900 5 50 Alice 500x 3 30 Bob 100 1 10 Carl";
    WriteBytes(path, damaged);
    bool safe = false, wholly = true;
    Podium podium = LoadPodiumFile(path, &safe, &wholly);
    EXPECT_TRUE(safe);
    EXPECT_FALSE(wholly);
    // Wholly is false, so the old file is kept as .bak. The rewrite drops the damaged Bob entry
    // and pads the end with an empty place.
    ASSERT_TRUE(SavePodiumFile(path, podium, !wholly));
    EXPECT_EQ(ReadBytes(path), "900 5 50 Alice 100 1 10 Carl 0 0 0 -");
    EXPECT_EQ(ReadBytes(PodiumBackupPath(path)), damaged);

    // The rewritten file reads as wholly sound, and a missing file also counts as wholly read.
    LoadPodiumFile(path, &safe, &wholly);
    EXPECT_TRUE(wholly);
    bool missingWholly = false;
    LoadPodiumFile(dir.path + "/absent.txt", &safe, &missingWholly);
    EXPECT_TRUE(missingWholly);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"hiscore.txt", "hiscore.txt.bak"}));
}

// The damaged file kept as .bak shows no more than it did: the .bak has its
// permission bits, whatever the umask and the bits of an earlier .bak, also
// where the .bak is written over in place (another hard link to it).
TEST(Tumblok1PodiumFile, TheBakHasTheDamagedFilesPermissionBits) {
    struct Case {
        const char* what;
        mode_t podium;
        mode_t earlierBak;   // 0: none
        bool bakLinked;      // the earlier .bak has another hard link
    };
    const Case cases[] = {
        {"a private podium", 0600, 0, false},
        {"a podium its group may read", 0640, 0, false},
        {"a private podium and an earlier .bak anyone may read", 0600, 0644, false},
        {"a private podium and an earlier .bak anyone may read, with another hard link", 0600, 0644, true},
    };
    // A fixed umask makes the result the same whatever umask the runner has. It is put back after
    // the loop.
    const mode_t umaskBefore = umask(022);
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.path + "/hiscore.txt", bak = PodiumBackupPath(path);
        const std::string damaged = "900 5 50 Alice 500x 3 30 Bob 100 1 10 Carl";
        WriteBytes(path, damaged);
        chmod(path.c_str(), c.podium);
        if (c.earlierBak) {
            WriteBytes(bak, "an earlier damaged file");
            chmod(bak.c_str(), c.earlierBak);
        }
        if (c.bakLinked) {
            // With copy.txt as a second hard link, an nlink of 2 afterwards shows the earlier .bak
            // was written over in place, not replaced.
            ASSERT_EQ(link(bak.c_str(), (dir.path + "/copy.txt").c_str()), 0) << c.what;
        }
        bool wholly = true;
        // A null safe pointer: only the wholly flag is needed here.
        Podium podium = LoadPodiumFile(path, nullptr, &wholly);
        ASSERT_FALSE(wholly) << c.what;
        ASSERT_TRUE(SavePodiumFile(path, podium, true)) << c.what;
        EXPECT_EQ(ReadBytes(bak), damaged) << c.what;
        struct stat info;
        ASSERT_EQ(stat(bak.c_str(), &info), 0) << c.what;
        // Masking with 07777 keeps the permission bits and drops the file-type bits.
        EXPECT_EQ(info.st_mode & 07777, c.podium) << c.what;
        EXPECT_EQ(info.st_nlink, c.bakLinked ? 2u : 1u) << c.what;
    }
    umask(umaskBefore);
}

// A podium file that is a symbolic link is written through to its target.
TEST(Tumblok1PodiumFile, ASymbolicLinkIsWrittenThroughAndStaysALink) {
    ScratchDir dir;
    ASSERT_EQ(mkdir((dir.path + "/scores").c_str(), 0755), 0);
    std::string target = dir.path + "/scores/real.txt";
    WriteBytes(target, ThreeGames);
    std::string path = dir.path + "/hiscore.txt";
    // A relative target, resolved from the link's own folder.
    ASSERT_EQ(symlink("scores/real.txt", path.c_str()), 0);
    Podium podium = LoadPodiumFile(path);
    EnterPodium(podium, 1, PodiumEntry{1000, 7, 12, "Zoe"});
    ASSERT_TRUE(SavePodiumFile(path, podium));
    struct stat info;
    // lstat looks at the link itself, so this shows the save did not replace the link with a plain
    // file.
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadBytes(target), "1000 7 12 Zoe 900 5 50 Alice 500 3 30 Bob");

    // A link to a file not made yet creates it; a loop of links is refused.
    std::string dangling = dir.path + "/new.txt";
    // A link to a file that does not exist yet: the save creates the file at its target.
    ASSERT_EQ(symlink("scores/later.txt", dangling.c_str()), 0);
    ASSERT_TRUE(SavePodiumFile(dangling, podium));
    EXPECT_EQ(ReadBytes(dir.path + "/scores/later.txt"), "1000 7 12 Zoe 900 5 50 Alice 500 3 30 Bob");
    std::string loop = dir.path + "/loop.txt";
    // A link that points to itself cannot be followed, so the save fails.
    ASSERT_EQ(symlink("loop.txt", loop.c_str()), 0);
    EXPECT_FALSE(SavePodiumFile(loop, podium));
    ASSERT_EQ(unlink((dir.path + "/scores/later.txt").c_str()), 0);
    ASSERT_EQ(unlink((dir.path + "/scores/real.txt").c_str()), 0);
    ASSERT_EQ(rmdir((dir.path + "/scores").c_str()), 0);
}

// A podium file saved by an editor with a byte-order mark or with CR LF or CR
// line ends reads as the same three games, and is not taken for a damaged one.
TEST(Tumblok1PodiumFile, EveryFormOfTheSameFileReadsTheSamePodium) {
    ScratchDir dir;
    // The UTF-8 byte-order mark.
    const std::string bom = "\xEF\xBB\xBF";
    struct Case { const char* what; std::string bytes; };
    const Case cases[] = {
        {"LF", "900 5 50 Alice\n500 3 30 Bob\n100 1 10 Carl\n"},
        {"byte-order mark", bom + "900 5 50 Alice\n500 3 30 Bob\n100 1 10 Carl\n"},
        {"CR LF", "900 5 50 Alice\r\n500 3 30 Bob\r\n100 1 10 Carl\r\n"},
        {"CR only", "900 5 50 Alice\r500 3 30 Bob\r100 1 10 Carl\r"},
        {"mark and CR only", bom + "900 5 50 Alice\r500 3 30 Bob\r100 1 10 Carl"},
        {"mark on a line of its own", bom + "\n" + ThreeGames},
    };
    std::string path = dir.path + "/hiscore.txt";
    // Every case writes over the same path, and each must read as ThreeGames, wholly sound and
    // replaceable.
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        bool safe = false, wholly = false;
        Podium podium = LoadPodiumFile(path, &safe, &wholly);
        EXPECT_EQ(PodiumFileText(podium), ThreeGames) << c.what;
        EXPECT_TRUE(wholly) << c.what;
        EXPECT_TRUE(safe) << c.what;
    }
    // Only a whole mark at the very start is skipped: anything else stays damaged.
    const std::string empty = "0 0 0 -";
    const Case damaged[] = {
        {"half a mark", "\xEF\xBB" + std::string(ThreeGames)},
        {"a mark inside", "900 5 50 Alice " + bom + "500 3 30 Bob 100 1 10 Carl"},
    };
    // Half a mark glued to 900 spoils the first entry. A mark inside the text glues onto 500 and
    // drops Bob's entry.
    EXPECT_EQ(PodiumFileText(FromText(damaged[0].bytes)), "500 3 30 Bob 100 1 10 Carl " + empty) << damaged[0].what;
    EXPECT_EQ(PodiumFileText(FromText(damaged[1].bytes)), "900 5 50 Alice 100 1 10 Carl " + empty) << damaged[1].what;
}
