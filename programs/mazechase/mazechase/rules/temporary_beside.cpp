#include "temporary_beside.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

// Room kept after the name's start for ".tmp", a process id and ".", and 8 hex digits.
constexpr size_t SuffixRoom = 4 + 10 + 1 + 8;

// The name itself, or as much of it as leaves room for the suffix, cut
// between two UTF-8 characters.
std::string TemporaryStem(int folder, const std::string& name) {
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);
    const size_t nameMax = longest > 0 ? static_cast<size_t>(longest) : NAME_MAX;
    if (name.size() + SuffixRoom <= nameMax) return name;
    size_t keep = nameMax > SuffixRoom ? nameMax - SuffixRoom : 0;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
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

}  // namespace

int CreateTemporaryBeside(int folder, const std::string& name, std::string* temporary, int* fd) {
    const std::string prefix = TemporaryStem(folder, name) + ".tmp" + std::to_string(::getpid()) + ".";
    // A taken name is someone's file: a new name is drawn, a bounded number of times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = prefix + FreshDigits();
        *fd = ::openat(folder, temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (*fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}
