// A save to a name that leads to one of the process's descriptors (/dev/stdout,
// /dev/fd/1, /proc/self/fd/1, or a link to one of them) writes the picture to
// what the descriptor is open on, a pipe or a file, and replaces no link. A
// standard descriptor the program closed is not open for the call either.
//
// The machine's own /dev is never touched: a name under /dev is saved to in a
// child with a mount namespace of its own, whose /dev is a folder of the test's
// with just the links "stdin", "stdout", "stderr" and "fd". A save that
// replaced a link would replace that folder's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "core/standard_hold.h"
#include "guarded_child.h"
#include "images/file_saving.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

const std::vector<Color> kPicture = {Yellow, Cyan, Magenta, Black, White, Red};
const int kW = 3, kH = 2;
// What the program wrote to its standard output before the save: longer than
// the picture, so that a file left part old would show.
const std::string kEarlierText(1000, 't');
// Neither the saver (root) nor the owner of the sticky folder (root).
const uid_t kThirdUser = 1;

// What standard output is open on while the save runs.
enum class Output { Pipe, File };

struct DescriptorCase {
    const char* name;
    // The name saved to. "LINK" stands for a link of the test's own in its
    // folder, leading to `linkTo`; "STICKY" for one of another user's in a
    // sticky folder anyone may write in.
    const char* save;
    const char* linkTo;
    Output output;
    const char* outcome;  // FILE stands for the name saved to
};
void PrintTo(const DescriptorCase& c, std::ostream* os) { *os << c.name; }

// The test's /dev, with the links every Linux system has there.
std::string MakeDev(const std::string& dir) {
    std::string dev = dir + "dev";
    if (mkdir(dev.c_str(), 0755) != 0 || symlink("/proc/self/fd/0", (dev + "/stdin").c_str()) != 0 ||
        symlink("/proc/self/fd/1", (dev + "/stdout").c_str()) != 0 ||
        symlink("/proc/self/fd/2", (dev + "/stderr").c_str()) != 0 ||
        symlink("/proc/self/fd", (dev + "/fd").c_str()) != 0)
        return "";
    return dev;
}

// Puts the test's folder in the place of /dev, in a mount namespace of the
// calling process's own. False, with nothing to be saved, unless /dev is then
// that folder.
bool OwnDev(const std::string& dev) {
    if (unshare(CLONE_NEWNS) != 0) return false;
    // Mounts made from here on stay in this namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (mount(dev.c_str(), "/dev", nullptr, MS_BIND, nullptr) != 0) return false;
    struct stat mine, there;
    return stat(dev.c_str(), &mine) == 0 && stat("/dev", &there) == 0 && mine.st_dev == there.st_dev &&
           mine.st_ino == there.st_ino;
}

// What `piece` returns, read in a guarded child that has the test's folder
// `dev` as its /dev when `dev` is not empty.
std::string InChildWithDev(const std::string& dev, const std::function<std::string()>& piece) {
    unit_support::ChildGuard guard;
    guard.seconds = 30;
    return unit_support::ReadInChild(
        [&] { return !dev.empty() && !OwnDev(dev) ? std::string("no /dev of the test's own") : piece(); }, guard);
}

// The link's text, or what stands there instead.
std::string LinkAt(const std::string& path) {
    char text[PATH_MAX];
    ssize_t n = readlink(path.c_str(), text, sizeof text - 1);
    if (n >= 0) return std::string(text, size_t(n));
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? "<no link>" : "<nothing>";
}

// Everything that can still be read from a descriptor at once.
std::string Drain(int fd) {
    std::string bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, size_t(n));
    return bytes;
}

std::string WhatCameOut(const std::string& bytes, const std::string& picture) {
    if (bytes == picture) return "the picture";
    if (bytes.empty()) return "nothing";
    if (bytes == kEarlierText) return "only the earlier text";
    return std::to_string(bytes.size()) + " other bytes";
}

// The name's extension with its dot, as the saved format depends on it.
std::string ExtensionOf(const std::string& name) {
    size_t dot = name.rfind('.'), slash = name.rfind('/');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? "" : name.substr(dot);
}

class DescriptorSaves : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(DescriptorSaves, ThePictureGoesWhereTheDescriptorIsOpenAndNoLinkIsReplaced) {
    const DescriptorCase& c = GetParam();
    const std::string save = c.save;
    const bool underDev = save.rfind("/dev/", 0) == 0;
    const bool usesDev = underDev || (c.linkTo && std::string(c.linkTo).rfind("/dev/", 0) == 0);
    if ((usesDev || save == "STICKY") && getuid() != 0)
        GTEST_SKIP() << "only root can give /dev a folder of its own, or a link to another user";
    TempDir dir;
    std::string link, file = save;
    if (save == "LINK") {
        file = link = dir.File("own.png");
        ASSERT_EQ(symlink(c.linkTo, link.c_str()), 0);
    } else if (save == "STICKY") {
        std::string sticky = dir.File("sticky");
        ASSERT_EQ(mkdir(sticky.c_str(), 0755), 0);
        ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
        file = link = sticky + "/others.png";
        ASSERT_EQ(symlink(c.linkTo, link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), kThirdUser, kThirdUser), 0);
    }
    std::string dev = usesDev ? MakeDev(dir.File("")) : "";
    ASSERT_TRUE(!usesDev || !dev.empty());
    // A link of the test's /dev at the name, seen from within the child's namespace.
    if (underDev && save.find('/', 5) == std::string::npos) link = save;
    const std::string linkText = link.empty() ? "" : LinkAt(underDev ? dev + save.substr(4) : link);

    // The same picture saved to a plain file of the same extension: the bytes to expect.
    std::string reference = dir.File("reference" + ExtensionOf(file));
    ASSERT_TRUE(SaveColorImage(reference.c_str(), kPicture.data(), kW, kH));
    const std::string picture = ReadFile(reference);
    const std::string output = dir.File("output.txt");

    std::string outcome = InChildWithDev(dev, [&] {
        int pipeEnds[2] = {-1, -1};
        int out = -1;
        if (c.output == Output::Pipe) {
            if (pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0) return std::string("no pipe");
            out = pipeEnds[1];
        } else {
            out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        }
        if (out < 0 || dup2(out, 1) != 1) return std::string("no output");
        // Written as a program's lines are, before the picture; a pipe drops them again.
        if (write(1, kEarlierText.data(), kEarlierText.size()) < 0) return std::string("no earlier text");
        if (c.output == Output::Pipe) Drain(pipeEnds[0]);

        testing::internal::CaptureStderr();
        bool ok = SaveColorImage(file.c_str(), kPicture.data(), kW, kH);
        std::string err = testing::internal::GetCapturedStderr();
        std::string said = ok ? "saved" : "failed: " + err.substr(0, err.find('\n'));
        if (c.output == Output::Pipe) said += "; the pipe got " + WhatCameOut(Drain(pipeEnds[0]), picture);
        else said += "; the file holds " + WhatCameOut(ReadFile(output), picture);
        if (!link.empty()) said += LinkAt(link) == linkText ? "; the link stays" : "; the link is gone";
        return said;
    });
    std::string expected = c.outcome;
    for (size_t at; (at = expected.find("FILE")) != std::string::npos;) expected.replace(at, 4, file);
    EXPECT_EQ(outcome, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DescriptorSaves,
    ::testing::Values(
        // Standard output a pipe: each name of its descriptor gives the pipe the picture.
        DescriptorCase{"proc_self_fd_1_to_a_pipe", "/proc/self/fd/1", nullptr, Output::Pipe,
                       "saved; the pipe got the picture"},
        DescriptorCase{"dev_fd_1_to_a_pipe", "/dev/fd/1", nullptr, Output::Pipe,
                       "saved; the pipe got the picture"},
        DescriptorCase{"dev_stdout_to_a_pipe", "/dev/stdout", nullptr, Output::Pipe,
                       "saved; the pipe got the picture; the link stays"},
        DescriptorCase{"own_link_to_proc_self_fd_1_to_a_pipe", "LINK", "/proc/self/fd/1", Output::Pipe,
                       "saved; the pipe got the picture; the link stays"},
        DescriptorCase{"own_link_to_dev_stdout_to_a_pipe", "LINK", "/dev/stdout", Output::Pipe,
                       "saved; the pipe got the picture; the link stays"},
        // Standard output a file ("prog > out.png"): the file holds the whole
        // picture and nothing of what was there before.
        DescriptorCase{"proc_self_fd_1_to_a_file", "/proc/self/fd/1", nullptr, Output::File,
                       "saved; the file holds the picture"},
        DescriptorCase{"dev_stdout_to_a_file", "/dev/stdout", nullptr, Output::File,
                       "saved; the file holds the picture; the link stays"},
        // No descriptor of that number: the save fails as an open would,
        // and the link that leads there is not replaced.
        DescriptorCase{"own_link_to_a_descriptor_not_open", "LINK", "/proc/self/fd/999", Output::Pipe,
                       "failed: Caught exception: unable to open image `FILE': No such file or directory; "
                       "the pipe got nothing; the link stays"},
        // Another user's link in a sticky folder is not followed, to a descriptor either.
        DescriptorCase{"others_link_in_a_sticky_folder", "STICKY", "/proc/self/fd/1", Output::Pipe,
                       "failed: Caught exception: unable to open image `FILE': Permission denied; "
                       "the pipe got nothing; the link stays"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- closed standard descriptors

struct ClosedCase {
    const char* name;
    int closed;        // the standard descriptor the program closed
    const char* file;  // the name saved to, or loaded from
    bool load;
    // Held as the first window holds it, then a folder opened, as the window
    // toolkit may open one at any time while the program runs.
    bool held = false;
};
void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

// Whether the descriptor is open on the library's hold of a closed one.
bool IsHeld(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && IsClosedStandardHold(info);
}

class ClosedStandardDescriptors : public ::testing::TestWithParam<ClosedCase> {};

// A standard descriptor the program closed ("prog >&-") is a descriptor that
// is not open: a save or a load by a name that leads to it fails as for any
// such descriptor, and nothing the call opens takes its number, so it is still
// closed afterwards. Once the library holds it, no file opened later takes
// its number either. With standard error closed, the failure's line has
// nowhere to go; else standard error is a file of the test's.
TEST_P(ClosedStandardDescriptors, AreNotOpenForTheCall) {
    const ClosedCase& c = GetParam();
    const bool underDev = std::string(c.file).rfind("/dev/", 0) == 0;
    if (underDev && getuid() != 0) GTEST_SKIP() << "only root can give /dev a folder of its own";
    TempDir dir;
    std::string dev = underDev ? MakeDev(dir.File("")) : "";
    ASSERT_TRUE(!underDev || !dev.empty());
    const std::string errors = dir.File("errors.txt");

    std::string outcome = InChildWithDev(dev, [&] {
        int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (err < 0 || dup2(err, 2) != 2) return std::string("no standard error of the test's");
        close(err);
        close(c.closed);
        Descriptor folder(-1);
        if (c.held) {
            HoldClosedStandardDescriptors();
            folder.fd = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder.fd <= 2) return "a folder opened later took " + std::to_string(folder.fd);
        }
        bool done = false;
        if (c.load) {
            Color* rgb = nullptr;
            int w = 0, h = 0;
            done = LoadColorImage(c.file, rgb, w, h);
            delete[] rgb;
        } else {
            done = SaveColorImage(c.file, kPicture.data(), kW, kH);
        }
        std::string said = done ? "done" : "failed";
        if (c.closed != 2) {
            std::string line = ReadFile(errors);
            said += ": " + line.substr(0, line.find('\n'));
        }
        if (fcntl(c.closed, F_GETFD) < 0 && errno == EBADF)
            said += "; it stays closed";
        else
            said += IsHeld(c.closed) ? "; it stays held" : "; something took it";
        return said;
    });
    std::string expected = "failed";
    if (c.closed != 2) expected += std::string(": Caught exception: unable to open image `") + c.file +
                                   "': No such file or directory";
    EXPECT_EQ(outcome, expected + (c.held ? "; it stays held" : "; it stays closed"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ClosedStandardDescriptors,
    ::testing::Values(ClosedCase{"save_to_proc_self_fd_0", 0, "/proc/self/fd/0", false},
                      ClosedCase{"save_to_dev_fd_0", 0, "/dev/fd/0", false},
                      ClosedCase{"save_to_dev_stdin", 0, "/dev/stdin", false},
                      ClosedCase{"save_to_proc_self_fd_1", 1, "/proc/self/fd/1", false},
                      ClosedCase{"save_to_dev_fd_1", 1, "/dev/fd/1", false},
                      ClosedCase{"save_to_dev_stdout", 1, "/dev/stdout", false},
                      ClosedCase{"save_to_proc_self_fd_2", 2, "/proc/self/fd/2", false},
                      ClosedCase{"save_to_dev_fd_2", 2, "/dev/fd/2", false},
                      ClosedCase{"save_to_dev_stderr", 2, "/dev/stderr", false},
                      ClosedCase{"load_from_proc_self_fd_0", 0, "/proc/self/fd/0", true},
                      ClosedCase{"load_from_dev_stdin", 0, "/dev/stdin", true},
                      ClosedCase{"held_save_to_proc_self_fd_0", 0, "/proc/self/fd/0", false, true},
                      ClosedCase{"held_save_to_proc_self_fd_1", 1, "/proc/self/fd/1", false, true},
                      ClosedCase{"held_save_to_dev_stdout", 1, "/dev/stdout", false, true},
                      ClosedCase{"held_save_to_dev_stderr", 2, "/dev/stderr", false, true},
                      ClosedCase{"held_load_from_proc_self_fd_0", 0, "/proc/self/fd/0", true, true},
                      ClosedCase{"held_load_from_dev_stdin", 0, "/dev/stdin", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
