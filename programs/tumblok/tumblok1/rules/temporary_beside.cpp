#include "temporary_beside.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room kept after the name's start for ".tmp", a process id and ".", and 8 hex digits.
const size_t SuffixRoom = 4 + 10 + 1 + 8;

// The start of every temporary name of `name`: the name itself, or as much of
// it as leaves room for the suffix, cut between two UTF-8 characters.
std::string TemporaryStem(int folder, const std::string& name) {
    long longest = ::fpathconf(folder, _PC_NAME_MAX);
    size_t nameMax = longest > 0 ? static_cast<size_t>(longest) : NAME_MAX;
    if (name.size() + SuffixRoom <= nameMax)
        return name;
    size_t keep = nameMax > SuffixRoom ? nameMax - SuffixRoom : 0;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.substr(0, keep);
}

// Eight hex digits drawn afresh at each call.
std::string FreshDigits() {
    static uint32_t calls = 0;
    uint32_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        timespec now;
        ::clock_gettime(CLOCK_REALTIME, &now);
        bits = static_cast<uint32_t>(now.tv_nsec) ^ (++calls * 2654435761u);
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(bits));
    return digits;
}

// The process id in a temporary name of this stem, or 0 when it is none:
// ".tmp<digits>" or ".tmp<digits>.<8 hex digits>" after the stem.
pid_t ProcessOf(const std::string& entry, const std::string& prefix) {
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0)
        return 0;
    std::string rest = entry.substr(prefix.size());
    size_t dot = rest.find('.');
    std::string digits = rest.substr(0, dot);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    if (dot != std::string::npos) {
        std::string hex = rest.substr(dot + 1);
        if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdef") != std::string::npos)
            return 0;
    }
    return static_cast<pid_t>(std::stol(digits));
}

// Whether the entry is the player's (the effective user's) own. A temporary
// name says nothing of who made the file: in a folder others may write, such
// as /tmp, a file of another user's under such a name is that user's to keep,
// and root, whom the folder would not stop, must leave it too.
bool IsMine(int folder, const char* entry) {
    struct stat info;
    return ::fstatat(folder, entry, &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_uid == ::geteuid();
}

}  // namespace

int CreateTemporaryBeside(int folder, const std::string& name, std::string* temporary, int* fd) {
    const std::string prefix = TemporaryStem(folder, name) + ".tmp" + std::to_string(::getpid()) + ".";
    // A taken name is someone's file: a new name is drawn, a bounded number of times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = prefix + FreshDigits();
        *fd = ::openat(folder, temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (*fd >= 0)
            return 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

void RemoveStaleTemporaries(int folder, const std::string& name) {
    int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* d = ::fdopendir(listing);
    if (!d) {
        ::close(listing);
        return;
    }
    const std::string prefix = TemporaryStem(folder, name) + ".tmp";
    while (dirent* e = ::readdir(d)) {
        pid_t pid = ProcessOf(e->d_name, prefix);
        if (pid > 0 && (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)) && IsMine(folder, e->d_name))
            ::unlinkat(folder, e->d_name, 0);
    }
    ::closedir(d);
}
