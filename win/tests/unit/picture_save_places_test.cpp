// Where a picture is saved: replaced whole where its folder allows it, written
// in place where a new file could not take the old one's place (a folder the
// program may not write in, another user's file in a sticky folder, a file
// with other hard links, a file whose owner root keeps), whatever the length
// of its name or path, and past a file left by an earlier save. A link another
// user left in a sticky folder anyone may write in is never followed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

const std::vector<Color> kOld = {Red, Green, Blue}, kNew = {Yellow, Cyan, Magenta, Black, White, Red};
const int kNewW = 3, kNewH = 2;
const uid_t kOtherUser = 65534;
// Neither the saver nor root, who owns the test's folders: the owner of a link
// planted in a sticky folder.
const uid_t kThirdUser = 1;
// Bytes the saving process may write to a file, where a row sets a limit: less
// than the new picture (174 bytes), more than the line that reports the failure.
const rlim_t kFileSizeLimit = 128;

// The picture at the end of the name as the kernel follows it, also behind a
// link the library does not follow: its bytes are loaded from a copy.
std::string Colours(const std::string& file) {
    TempDir copy;
    WriteFile(copy.File("seen"), ReadFile(file));
    Color* rgb = nullptr;
    int w = 0, h = 0;
    testing::internal::CaptureStderr();
    bool ok = LoadColorImage(copy.File("seen").c_str(), rgb, w, h);
    testing::internal::GetCapturedStderr();
    if (!ok) return "no picture";
    std::vector<Color> got(rgb, rgb + size_t(w) * h);
    delete[] rgb;
    return got == kNew ? "the new picture" : got == kOld ? "the old picture" : "another picture";
}

// What stands at the end of the name: a picture, or what the save might have
// written through a link to a named pipe or a device.
std::string WhatIsThere(const std::string& file, int pipeReader) {
    struct stat st;
    bool there = stat(file.c_str(), &st) == 0;
    if (there && S_ISCHR(st.st_mode)) return "a device";
    if (!there || !S_ISFIFO(st.st_mode)) return Colours(file);
    char bytes[4096];
    ssize_t through = read(pipeReader, bytes, sizeof bytes);
    return "a named pipe, " + std::to_string(through > 0 ? through : 0) + " bytes through it";
}

std::string FolderOf(const std::string& file) { return file.substr(0, file.rfind('/')); }

// The folder's names, with the number of a file left by an earlier save
// ("x.tmp1234") written as PID and a name longer than 40 bytes by its length.
std::string Listing(const std::string& folder) {
    std::string listing;
    for (std::string name : FolderNames(folder)) {
        size_t tmp = name.rfind(".tmp");
        if (tmp != std::string::npos && tmp + 4 < name.size() &&
            name.find_first_not_of("0123456789", tmp + 4) == std::string::npos)
            name = name.substr(0, tmp + 4) + "PID";
        if (name.size() > 40) name = "<" + std::to_string(name.size()) + " bytes>";
        listing += (listing.empty() ? "" : " ") + name;
    }
    return listing;
}

// "mine" for the test's own user and group (root's when the case gives files away).
std::string Owner(const struct stat& st) {
    if (st.st_uid == getuid() && st.st_gid == getgid()) return "mine";
    return std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid);
}

std::string Mode(const struct stat& st) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
    return mode;
}

void MakeOld(const std::string& file, mode_t mode, uid_t owner = getuid(), gid_t group = getgid()) {
    ASSERT_TRUE(SaveColorImage(file.c_str(), kOld.data(), 3, 1));
    ASSERT_EQ(chown(file.c_str(), owner, group), 0);
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
}

std::string Folder(const std::string& path, mode_t mode) {
    mkdir(path.c_str(), 0755);
    chmod(path.c_str(), mode);
    return path;
}

struct PlaceCase {
    const char* name;
    bool givesFilesAway;  // needs root to make the files of another user
    bool asOtherUser;     // the save runs as user 65534
    std::string (*make)(const std::string& dir);  // makes the file and its folder; returns the file's name
    const char* leftover;  // a file made by the saving process first, its number after this name
    const char* outcome;   // FILE stands for the file's name
    rlim_t fileSizeLimit = 0;  // bytes the saving process may write to a file; 0 for no limit
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class SavePlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SavePlaces, ThePictureIsSavedWhereverTheFileMayBeWritten) {
    const PlaceCase& c = GetParam();
    if (c.givesFilesAway && getuid() != 0) GTEST_SKIP() << "only root can make another user's files";
    TempDir dir;
    ASSERT_EQ(chmod(dir.File("").c_str(), 0755), 0);
    std::string file = c.make(dir.File(""));
    ASSERT_FALSE(file.empty());
    struct stat before = {};
    bool existed = lstat(file.c_str(), &before) == 0;
    struct stat named = {};
    bool regular = stat(file.c_str(), &named) == 0 && S_ISREG(named.st_mode);
    std::string oldBytes = regular ? ReadFile(file) : "";
    // A pipe with a reader takes a few hundred bytes at once: a save that
    // wrote through a link to it would be seen, not block.
    int pipeReader = -1;
    if (stat(file.c_str(), &named) == 0 && S_ISFIFO(named.st_mode)) {
        pipeReader = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(pipeReader, 0);
    }

    unit_support::ChildGuard guard;
    guard.seconds = 30;
    guard.asOtherUser = c.asOtherUser;
    std::string said = unit_support::ReadInChild(
        [&] {
            umask(022);
            if (c.fileSizeLimit) {
                rlimit limit = {c.fileSizeLimit, c.fileSizeLimit};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no file-size limit");
            }
            if (c.leftover) {
                std::string name = FolderOf(file) + "/" + c.leftover + std::to_string(getpid());
                WriteFile(name, "left by a save that was killed");
            }
            testing::internal::CaptureStderr();
            bool ok = SaveColorImage(file.c_str(), kNew.data(), kNewW, kNewH);
            std::string err = testing::internal::GetCapturedStderr();
            return ok ? std::string("saved") : "failed: " + err.substr(0, err.find('\n'));
        },
        guard);

    std::string outcome = said + "; " + WhatIsThere(file, pipeReader);
    if (pipeReader >= 0) close(pipeReader);
    struct stat after = {};
    if (lstat(file.c_str(), &after) == 0) {
        if (existed) outcome += after.st_ino == before.st_ino ? "; the same file" : "; a new file";
        outcome += "; owner " + Owner(after) + "; mode " + Mode(after);
    }
    outcome += "; folder: " + Listing(FolderOf(file));
    std::string expected = c.outcome;
    for (size_t at; (at = expected.find("FILE")) != std::string::npos;) expected.replace(at, 4, file);
    EXPECT_EQ(outcome, expected);
    // The old picture is the old file, byte for byte, and so through its other names.
    if (regular && expected.find("the old picture") != std::string::npos) {
        EXPECT_TRUE(ReadFile(file) == oldBytes) << "the old file changed";
    }
    // The earlier save's file is not this save's to remove or write.
    for (const std::string& name : FolderNames(FolderOf(file))) {
        if (c.leftover && name.rfind(c.leftover, 0) == 0) {
            EXPECT_EQ(ReadFile(FolderOf(file) + "/" + name), "left by a save that was killed");
        }
    }
}

// A folder of root's that others may not write in, with a file anyone may write.
std::string WritableFileInALockedFolder(const std::string& dir) {
    std::string file = Folder(dir + "locked", 0755) + "/f.png";
    MakeOld(file, 0666, 0, 0);
    return file;
}
// /tmp's kind of folder: anyone makes files there, only their owner renames them.
std::string OthersFileInAStickyFolder(const std::string& dir) {
    std::string file = Folder(dir + "sticky", 01777) + "/f.png";
    MakeOld(file, 0666, 0, 0);
    return file;
}
// A file of the old picture longer than the new one: bytes a reader skips
// follow the picture, as they may follow one saved by another program.
void MakeLongOld(const std::string& file, mode_t mode, uid_t owner = getuid(), gid_t group = getgid()) {
    MakeOld(file, mode, owner, group);
    std::ofstream(file, std::ios::binary | std::ios::app) << std::string(1000, '\0');
}
std::string LongOthersFileInAStickyFolder(const std::string& dir) {
    std::string file = Folder(dir + "sticky", 01777) + "/f.png";
    MakeLongOld(file, 0666, 0, 0);
    return file;
}
std::string LongFileWithAnotherLink(const std::string& dir) {
    std::string file = dir + "f.png";
    MakeLongOld(file, 0644);
    return link(file.c_str(), (dir + "g.png").c_str()) == 0 ? file : "";
}
std::string FileWithAnotherLink(const std::string& dir) {
    std::string file = dir + "f.png";
    MakeOld(file, 0644);
    return link(file.c_str(), (dir + "g.png").c_str()) == 0 ? file : "";
}
std::string UsersFile(const std::string& dir) {
    std::string file = Folder(dir + "users", 0755) + "/f.png";
    MakeOld(file, 0640, kOtherUser, kOtherUser);
    return file;
}
std::string OwnFile(const std::string& dir) {
    std::string file = dir + "f.png";
    MakeOld(file, 0600);
    return file;
}
std::string NewFileInALockedFolder(const std::string& dir) { return Folder(dir + "locked", 0755) + "/f.png"; }
// A link in a locked folder to a file anyone may write elsewhere: the link
// cannot give way to a new file, and what it names is not written through it.
std::string LinkInALockedFolder(const std::string& dir) {
    std::string named = Folder(dir + "open", 0777) + "/named.png";
    MakeOld(named, 0666, 0, 0);
    std::string file = Folder(dir + "locked", 0755) + "/f.png";
    return symlink(named.c_str(), file.c_str()) == 0 ? file : "";
}
// A link named `name` in root's sticky folder, to `target` (a name in that
// folder or a full path), owned by `owner`: its path, or "" if not made.
std::string StickyLink(const std::string& dir, const std::string& name, const std::string& target, uid_t owner) {
    std::string file = Folder(dir + "sticky", 01777) + "/" + name;
    if (symlink(target.c_str(), file.c_str()) != 0 || lchown(file.c_str(), owner, owner) != 0) return "";
    return file;
}
std::string LinkInAStickyFolder(const std::string& dir, const std::string& target, uid_t owner) {
    return StickyLink(dir, "f.png", target, owner);
}
std::string OthersLinkToAFileInAStickyFolder(const std::string& dir) {
    MakeOld(Folder(dir + "sticky", 01777) + "/named.png", 0666, 0, 0);
    return LinkInAStickyFolder(dir, "named.png", kThirdUser);
}
std::string OthersLinkToAPipeInAStickyFolder(const std::string& dir) {
    std::string pipe = Folder(dir + "sticky", 01777) + "/pipe";
    if (mkfifo(pipe.c_str(), 0666) != 0 || chmod(pipe.c_str(), 0666) != 0) return "";
    return LinkInAStickyFolder(dir, "pipe", kThirdUser);
}
std::string OthersLinkToADeviceInAStickyFolder(const std::string& dir) {
    return LinkInAStickyFolder(dir, "/dev/null", kThirdUser);
}
std::string OwnLinkInAStickyFolder(const std::string& dir) {
    MakeOld(Folder(dir + "sticky", 01777) + "/named.png", 0666, 0, 0);
    return LinkInAStickyFolder(dir, "named.png", kOtherUser);
}
// The saver's private folder outside the sticky folder, with the saver's
// private picture in it.
std::string PrivateFolder(const std::string& dir) {
    std::string folder = Folder(dir + "priv", 0700);
    if (chown(folder.c_str(), kOtherUser, kOtherUser) != 0) return "";
    MakeOld(folder + "/f.png", 0600, kOtherUser, kOtherUser);
    return folder;
}
// "sub" in the sticky folder, `owner`'s link to the saver's private folder:
// the save goes to `name` in the folder "sub" names.
std::string ThroughAFolderLink(const std::string& dir, uid_t owner, const char* name) {
    std::string folder = PrivateFolder(dir);
    if (folder.empty() || StickyLink(dir, "sub", folder, owner).empty()) return "";
    return dir + "sticky/sub/" + name;
}
std::string OthersFolderLinkInAStickyFolder(const std::string& dir) {
    return ThroughAFolderLink(dir, kThirdUser, "f.png");
}
std::string NewNameBehindOthersFolderLink(const std::string& dir) {
    return ThroughAFolderLink(dir, kThirdUser, "new.png");
}
std::string OwnFolderLinkInAStickyFolder(const std::string& dir) {
    return ThroughAFolderLink(dir, kOtherUser, "f.png");
}
// f.png, the saver's own link to "d", and "d", `owner`'s link to `end`: a
// chain whose second link decides where the save goes.
std::string ChainInAStickyFolder(const std::string& dir, uid_t owner, const std::string& end) {
    if (StickyLink(dir, "d", end, owner).empty()) return "";
    return LinkInAStickyFolder(dir, "d", kOtherUser);
}
std::string SaversPipeInAStickyFolder(const std::string& dir) {
    std::string pipe = Folder(dir + "sticky", 01777) + "/pipe";
    if (mkfifo(pipe.c_str(), 0600) != 0 || chown(pipe.c_str(), kOtherUser, kOtherUser) != 0) return "";
    return pipe;
}
std::string OwnLinkToOthersLinkToAPipe(const std::string& dir) {
    return SaversPipeInAStickyFolder(dir).empty() ? "" : ChainInAStickyFolder(dir, kThirdUser, "pipe");
}
std::string OwnLinkToOthersLinkToADevice(const std::string& dir) {
    return ChainInAStickyFolder(dir, kThirdUser, "/dev/null");
}
std::string OwnLinkToFolderOwnersLinkToAPipe(const std::string& dir) {
    return SaversPipeInAStickyFolder(dir).empty() ? "" : ChainInAStickyFolder(dir, 0, "pipe");
}
std::string FolderOwnersLinkToAFileInAStickyFolder(const std::string& dir) {
    MakeOld(Folder(dir + "sticky", 01777) + "/named.png", 0666, 0, 0);
    return LinkInAStickyFolder(dir, "named.png", 0);
}
std::string LongestName(const std::string& dir) {
    std::string file = dir + std::string(NAME_MAX - 4, 'n') + ".png";
    MakeOld(file, 0644);
    return file;
}
std::string LongestNameNew(const std::string& dir) { return dir + std::string(NAME_MAX - 4, 'n') + ".png"; }
// Folders of 200 bytes down to a path of PATH_MAX - 1 bytes, the longest there is.
std::string LongestPath(const std::string& dir) {
    std::string folder = dir.substr(0, dir.size() - 1);
    const size_t room = PATH_MAX - 1 - std::string("/f.png").size();
    while (folder.size() + 1 + 200 <= room - 20) folder = Folder(folder + "/" + std::string(200, 'd'), 0755);
    folder = Folder(folder + "/" + std::string(room - folder.size() - 1, 'e'), 0755);
    std::string file = folder + "/f.png";
    if (file.size() != PATH_MAX - 1) return "";
    MakeOld(file, 0644);
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Places, SavePlaces,
    ::testing::Values(
        // Replaced whole where that works: a new file, the old one's mode and owner.
        PlaceCase{"own_file", false, false, OwnFile, nullptr,
                  "saved; the new picture; a new file; owner mine; mode 0600; folder: f.png"},
        PlaceCase{"root_saves_a_users_file", true, false, UsersFile, nullptr,
                  "saved; the new picture; a new file; owner 65534:65534; mode 0640; folder: f.png"},
        // Written in place where a new file could not take its place.
        PlaceCase{"writable_file_in_a_locked_folder", true, true, WritableFileInALockedFolder, nullptr,
                  "saved; the new picture; the same file; owner mine; mode 0666; folder: f.png"},
        PlaceCase{"others_file_in_a_sticky_folder", true, true, OthersFileInAStickyFolder, nullptr,
                  "saved; the new picture; the same file; owner mine; mode 0666; folder: f.png"},
        PlaceCase{"file_with_another_link", false, false, FileWithAnotherLink, nullptr,
                  "saved; the new picture; the same file; owner mine; mode 0644; folder: f.png g.png"},
        // Written in place, all of it or nothing: past a file-size limit the
        // old file stays whole, though it is longer than the new picture.
        PlaceCase{"others_file_in_a_sticky_folder_past_a_size_limit", true, true, LongOthersFileInAStickyFolder,
                  nullptr,
                  "failed: Caught exception: unable to write image `FILE': File too large; the old picture; "
                  "the same file; owner mine; mode 0666; folder: f.png",
                  kFileSizeLimit},
        PlaceCase{"file_with_another_link_past_a_size_limit", false, false, LongFileWithAnotherLink, nullptr,
                  "failed: Caught exception: unable to write image `FILE': File too large; the old picture; "
                  "the same file; owner mine; mode 0644; folder: f.png g.png",
                  kFileSizeLimit},
        // Another user's link in a sticky folder anyone may write in is not
        // followed, whatever it names; the saver's own link is replaced.
        PlaceCase{"others_link_to_a_file_in_a_sticky_folder", true, true, OthersLinkToAFileInAStickyFolder, nullptr,
                  "failed: Caught exception: unable to open image `FILE': Permission denied; the old picture; "
                  "the same file; owner 1:1; mode 0777; folder: f.png named.png"},
        PlaceCase{"others_link_to_a_pipe_in_a_sticky_folder", true, true, OthersLinkToAPipeInAStickyFolder, nullptr,
                  "failed: Caught exception: unable to open image `FILE': Permission denied; a named pipe, "
                  "0 bytes through it; the same file; owner 1:1; mode 0777; folder: f.png pipe"},
        PlaceCase{"others_link_to_a_device_in_a_sticky_folder", true, true, OthersLinkToADeviceInAStickyFolder,
                  nullptr,
                  "failed: Caught exception: unable to open image `FILE': Permission denied; a device; "
                  "the same file; owner 1:1; mode 0777; folder: f.png"},
        PlaceCase{"own_link_in_a_sticky_folder", true, true, OwnLinkInAStickyFolder, nullptr,
                  "saved; the new picture; a new file; owner 65534:65534; mode 0666; folder: f.png named.png"},
        // The same holds at every step of the path: in the folders named and
        // at each link of a chain.
        PlaceCase{"others_folder_link_in_a_sticky_folder", true, true, OthersFolderLinkInAStickyFolder, nullptr,
                  "failed: Caught exception: unable to open image `FILE': Permission denied; the old picture; "
                  "the same file; owner 65534:65534; mode 0600; folder: f.png"},
        PlaceCase{"new_name_behind_others_folder_link", true, true, NewNameBehindOthersFolderLink, nullptr,
                  "failed: Caught exception: unable to open image `FILE': Permission denied; no picture; "
                  "folder: f.png"},
        PlaceCase{"own_link_to_others_link_to_a_pipe", true, true, OwnLinkToOthersLinkToAPipe, nullptr,
                  "failed: Caught exception: unable to open image `FILE': Permission denied; a named pipe, "
                  "0 bytes through it; the same file; owner 65534:65534; mode 0777; folder: d f.png pipe"},
        PlaceCase{"own_link_to_others_link_to_a_device", true, true, OwnLinkToOthersLinkToADevice, nullptr,
                  "failed: Caught exception: unable to open image `FILE': Permission denied; a device; "
                  "the same file; owner 65534:65534; mode 0777; folder: d f.png"},
        PlaceCase{"own_folder_link_in_a_sticky_folder", true, true, OwnFolderLinkInAStickyFolder, nullptr,
                  "saved; the new picture; a new file; owner 65534:65534; mode 0600; folder: f.png"},
        // The folder owner's link is followed too: a pipe it leads to is
        // written; the link itself, which the sticky bit keeps, is not replaced.
        PlaceCase{"own_link_to_folder_owners_link_to_a_pipe", true, true, OwnLinkToFolderOwnersLinkToAPipe,
                  nullptr,
                  "saved; a named pipe, 174 bytes through it; the same file; owner 65534:65534; mode 0777; "
                  "folder: d f.png pipe"},
        PlaceCase{"folder_owners_link_to_a_file_in_a_sticky_folder", true, true,
                  FolderOwnersLinkToAFileInAStickyFolder, nullptr,
                  "failed: Caught exception: unable to write image `FILE': Operation not permitted; the old picture; "
                  "the same file; owner mine; mode 0777; folder: f.png named.png"},
        // Nothing to write in place: the cause and the name are the true ones.
        PlaceCase{"new_file_in_a_locked_folder", true, true, NewFileInALockedFolder, nullptr,
                  "failed: Caught exception: unable to open image `FILE': Permission denied; no picture; folder: "},
        PlaceCase{"link_in_a_locked_folder", true, true, LinkInALockedFolder, nullptr,
                  "failed: Caught exception: unable to open image `FILE': Permission denied; the old picture; "
                  "the same file; owner mine; mode 0777; folder: f.png"},
        // Names of any length, and a file left by an earlier save of the same number.
        PlaceCase{"name_of_255_bytes", false, false, LongestName, nullptr,
                  "saved; the new picture; a new file; owner mine; mode 0644; folder: <255 bytes>"},
        PlaceCase{"new_name_of_255_bytes", false, false, LongestNameNew, nullptr,
                  "saved; the new picture; owner mine; mode 0644; folder: <255 bytes>"},
        PlaceCase{"path_of_4095_bytes", false, false, LongestPath, nullptr,
                  "saved; the new picture; a new file; owner mine; mode 0644; folder: f.png"},
        PlaceCase{"leftover_of_a_killed_save", false, false, OwnFile, "f.png.tmp",
                  "saved; the new picture; a new file; owner mine; mode 0600; folder: f.png f.png.tmpPID"}),
    [](const auto& info) { return std::string(info.param.name); });

// Written in place, the file gets its room before a byte of it changes: past a
// file-size limit (or on a full disk) the old picture stays whole.
TEST(SaveInPlace, PastAFileSizeLimitTheOldPictureStaysWhole) {
    TempDir dir;
    std::string file = FileWithAnotherLink(dir.File(""));
    ASSERT_FALSE(file.empty());
    std::vector<Color> big(64 * 64);
    unsigned noise = 12345;  // pixels no encoder can pack into 1 KB
    for (Color& c : big) {
        noise = noise * 1103515245u + 12345u;
        c = Color(noise >> 24, (noise >> 16) & 255, (noise >> 8) & 255);
    }
    unit_support::ChildGuard guard;
    guard.seconds = 30;
    std::string said = unit_support::ReadInChild(
        [&] {
            rlimit limit = {1024, 1024};  // room for the old picture and the line, not for the new one
            setrlimit(RLIMIT_FSIZE, &limit);
            testing::internal::CaptureStderr();
            bool ok = SaveColorImage(file.c_str(), big.data(), 64, 64);
            std::string err = testing::internal::GetCapturedStderr();
            return ok ? std::string("saved") : err;
        },
        guard);
    EXPECT_EQ(said, "Caught exception: unable to write image `" + file + "': File too large\n");
    EXPECT_EQ(Colours(file), "the old picture");
    EXPECT_EQ(Colours(dir.File("g.png")), "the old picture");
}

}  // namespace
