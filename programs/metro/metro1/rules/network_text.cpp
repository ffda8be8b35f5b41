#include "network_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace {

std::string WithPlainLineEnds(const std::string& raw) {
    size_t start = raw.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::string text;
    text.reserve(raw.size() - start);
    for (size_t i = start; i < raw.size(); ++i) {
        if (raw[i] != '\r') {
            text += raw[i];
        } else {
            text += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        }
    }
    return text;
}

// The bytes of the file named, when it is a regular file (a link to one
// included) of at most kNetworkFileBound bytes. Opened without blocking, so
// that a named pipe nobody writes to cannot hold the program, and checked on
// the descriptor it is then read from, so that what is checked is what is read.
// A folder, a pipe or a device (one that never ends, such as /dev/zero) is no
// network file. The size is checked before anything is reserved or read, and
// the read stops past the bound too, for a file that grows while it is read.
bool ReadRegularFile(const std::string& fileName, std::string& bytes, bool& tooLarge) {
    tooLarge = false;
    int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    tooLarge = ok && st.st_size > kNetworkFileBound;
    std::string read;
    if (ok && !tooLarge) read.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    while (ok && !tooLarge) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) read.append(buffer, static_cast<size_t>(got));
        else if (got == 0) break;
        else if (errno != EINTR) ok = false;
        tooLarge = read.size() > static_cast<size_t>(kNetworkFileBound);
    }
    ::close(fd);
    ok = ok && !tooLarge;
    if (ok) bytes.swap(read);
    return ok;
}

}  // namespace

std::string NetworkText(std::istream& file) {
    return WithPlainLineEnds(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
}

bool ReadNetworkText(const std::string& fileName, std::string& text, bool* tooLarge) {
    std::string raw;
    bool refusedForSize = false;
    bool read = ReadRegularFile(fileName, raw, refusedForSize);
    if (tooLarge) *tooLarge = refusedForSize;
    if (!read) return false;
    text = WithPlainLineEnds(raw);
    return true;
}
