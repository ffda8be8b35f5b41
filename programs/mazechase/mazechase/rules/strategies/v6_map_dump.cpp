#include "v6_map_dump.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>
#include <sstream>

namespace v6 {
namespace {

std::string& DumpFolder() {
    static std::string folder;
    return folder;
}

// The dumps that could not be written: each is said once, not at every
// decision, until it is written again.
std::set<std::string>& FailingDumps() {
    static std::set<std::string> paths;
    return paths;
}

// 0, or the errno of the failed write.
int WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        if (count == 0) return EIO;
        done += static_cast<size_t>(count);
    }
    return 0;
}

// Writes the text into a new file beside `path`, then renames it over `path`.
// A process stopped meanwhile leaves the previous dump whole; a link standing
// at `path` is replaced itself, and the file it leads to is never touched.
// Returns 0, or the errno of the step that failed (nothing is left behind).
int ReplaceWhole(const std::string& path, const std::string& text) {
    // Under a file-size limit, a write past it then fails with EFBIG as a full
    // disk fails with ENOSPC, instead of killing the game mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), flags, 0666);
    if (fd < 0 && errno == EEXIST) {
        // Left by a process of the same number that was stopped mid-write.
        ::unlink(temporary.c_str());
        fd = ::open(temporary.c_str(), flags, 0666);
    }
    if (fd < 0) return errno;
    int error = WriteAll(fd, text);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

}  // namespace

void SetDumpFolder(const std::string& folder) { DumpFolder() = folder; }

void WriteMapDump(const char* fileName, const Grid& map) {
    std::ostringstream text;
    for (int y = 0; y < PlanHeight; ++y) {
        for (int x = 0; x < PlanWidth; ++x) text << map.values[x][y] << "     ";
        text << '\n';
    }
    const std::string path = DumpFolder() + fileName;
    const int error = ReplaceWhole(path, text.str());
    if (error == 0) {
        FailingDumps().erase(path);
    } else if (FailingDumps().insert(path).second) {
        std::cerr << "Impossible d'ecrire " << path << " : " << std::strerror(error) << std::endl;
    }
}

}  // namespace v6
