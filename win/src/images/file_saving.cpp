// Writing a picture file's bytes: replaced whole where the folder allows it,
// written in place where a new file could not stand for the old one.
#include "images/file_saving.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "images/broken_pipe.h"
#include "images/path_walk.h"

FileFailure::FileFailure(const char* what, const std::string& file, int error)
    : std::runtime_error(std::string("unable to ") + what + " image `" + file + "': " + std::strerror(error)) {}

int AboveStandard(int fd) {
    if (fd < 0 || fd > STDERR_FILENO) return fd;
    int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    int error = errno;
    close(fd);
    errno = error;
    return moved;
}

Descriptor::~Descriptor() {
    if (fd >= 0) close(fd);
}

int WriteAll(int fd, const char* p, size_t left) {
    // A pipe whose reader has gone fails the write, not the program.
    BrokenPipeHeld held;
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int error = n < 0 ? errno : EIO;
            if (error == EPIPE) held.Broke();
            return error;
        }
        p += n;
        left -= size_t(n);
    }
    return 0;
}

namespace {

// Closes a file just written: a full disk may show only at the close, which
// then fails the save.
void CloseWritten(Descriptor& out, const char* file) {
    int fd = out.fd;
    out.fd = -1;
    if (close(fd) != 0) throw FileFailure("write", file, errno);
}

// Writes all the bytes and closes the file: a failure of either fails the save.
void WriteAndClose(Descriptor& out, const char* file, const char* bytes, size_t length) {
    if (int error = WriteAll(out.fd, bytes, length)) throw FileFailure("write", file, error);
    CloseWritten(out, file);
}

// A file that is not a regular one (a named pipe, a device, a folder) is
// written where it is, as any program writes to it. A named pipe with no
// reader is refused at once instead of waiting for one; a folder fails to open.
// `name` is relative to the folder `folder` and is not followed if a link.
void WriteToName(int folder, const char* name, const char* file, const char* bytes, size_t length) {
    Descriptor out(openat(folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.fd < 0) throw FileFailure("open", file, errno);
    fcntl(out.fd, F_SETFL, fcntl(out.fd, F_GETFL) & ~O_NONBLOCK);
    WriteAndClose(out, file, bytes, length);
}

// Whether `length` bytes may be written from a file's start under the
// process's file-size limit. The limit stops a write at the offset it names
// whatever the file's length, so a file longer than the new content, whose
// room is already there, would otherwise be left half new and half old.
bool WithinFileSizeLimit(size_t length) {
    rlimit limit;
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || length <= limit.rlim_cur;
}

// A regular file rewritten through a descriptor already open on it (at its
// start). The room is reserved first, and the length checked against the
// file-size limit, so that a full disk or the limit fails the save before a
// byte of the old picture changes; the file is cut to the new length once the
// bytes are written.
void WriteOver(Descriptor& out, const char* file, const char* bytes, size_t length) {
    if (!WithinFileSizeLimit(length)) throw FileFailure("write", file, EFBIG);
    // A file system that cannot reserve room is written all the same.
    if (length > 0 && fallocate(out.fd, 0, 0, off_t(length)) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        throw FileFailure("write", file, errno);
    if (int error = WriteAll(out.fd, bytes, length)) throw FileFailure("write", file, error);
    if (ftruncate(out.fd, off_t(length)) != 0) throw FileFailure("write", file, errno);
    CloseWritten(out, file);
}

// What a link of the process file system leads to (/dev/stdout, say, and
// the descriptor it names): written where it is, through the kernel, as a
// shell's "> /dev/stdout" writes it. There is no name there that a new file
// could take: a regular file is written over in place, a pipe or a terminal
// gets the bytes as it gets any program's.
void WriteThroughProcessFiles(const NameEnd& end, const char* file, const char* bytes, size_t length) {
    if (!end.found) throw FileFailure("open", file, end.error);
    Descriptor out(OpenEnd(end, O_WRONLY | O_NONBLOCK));
    if (out.fd < 0) throw FileFailure("open", file, errno);
    struct stat info;
    if (fstat(out.fd, &info) != 0) throw FileFailure("open", file, errno);
    fcntl(out.fd, F_SETFL, fcntl(out.fd, F_GETFL) & ~O_NONBLOCK);
    if (S_ISREG(info.st_mode)) return WriteOver(out, file, bytes, length);
    WriteAndClose(out, file, bytes, length);
}

// Letters no earlier name is likely to share: from the system's random
// source, or from the clock and the process number where it has none to give.
std::string RandomLetters(size_t count) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[16] = {};
    if (count > sizeof raw) count = sizeof raw;
    if (getrandom(raw, count, GRND_NONBLOCK) != ssize_t(count)) {
        static unsigned long calls = 0;
        timespec now = {};
        clock_gettime(CLOCK_REALTIME, &now);
        unsigned long long mix = (unsigned long long)now.tv_nsec ^ ((unsigned long long)now.tv_sec << 30) ^
                                 ((unsigned long long)getpid() << 12) ^ (++calls * 0x9E3779B97F4A7C15ull);
        for (size_t i = 0; i < count; ++i) {
            mix = mix * 6364136223846793005ull + 1442695040888963407ull;
            raw[i] = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::string letters;
    for (size_t i = 0; i < count; ++i) letters += kLetters[raw[i] % (sizeof kLetters - 1)];
    return letters;
}

// The start of a name, at most `limit` bytes, cut before a character that
// takes several bytes rather than inside it.
std::string StartOf(const std::string& name, size_t limit) {
    if (name.size() <= limit) return name;
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut);
}

// A new file beside the target, named after the start of the target's name
// so that it fits in any folder whatever that name's length. It is removed
// again unless it took the target's place.
struct TemporaryFile {
    int folder;
    std::string name;
    Descriptor out{-1};
    bool created = false, kept = false;
    int error = 0;  // why it could not be made
    // A name already taken (a file left by a save that was killed, say) is
    // never opened: another name is drawn.
    TemporaryFile(int folderFd, const std::string& target) : folder(folderFd) {
        for (int attempt = 0; attempt < 100 && !created; ++attempt) {
            name = StartOf(target, 64) + ".tmp" + RandomLetters(8);
            out.fd = AboveStandard(
                openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            created = out.fd >= 0;
            error = created ? 0 : errno;
            if (!created && error != EEXIST) return;
        }
    }
    ~TemporaryFile() {
        if (created && !kept) unlinkat(folder, name.c_str(), 0);
    }
};

// Whether a refusal to make a file in the folder means the folder may not be
// written by this process, so that the file's own place is the only one left.
bool FolderRefuses(int error) { return error == EACCES || error == EPERM; }

// Gives the new file the old one's owner and group (which only root may give
// away) when `owner`, and its permissions. False when that cannot be done.
bool TakeOver(int fd, const struct stat& old, bool owner) {
    struct stat now;
    if (fstat(fd, &now) != 0) return false;
    if (owner && (now.st_uid != old.st_uid || now.st_gid != old.st_gid) && fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return fchmod(fd, old.st_mode & 0777) == 0;
}

// What stands at the name before the save.
struct Standing {
    const struct stat* file = nullptr;  // the regular file there, or the one a link there names
    bool link = false;                  // a symbolic link: replaced, never written through
    bool MayBeWrittenInPlace() const { return file && !link; }
};

// Puts the bytes in a new file in the target's folder and gives it the
// target's name. The new file takes the permissions of the file that stood
// there (or that the link there named) and a regular file's owner and group.
// False, with nothing changed and nothing left behind, when the new file
// could not stand for the old one and the old one is to be written in place.
bool ReplaceWhole(const Descriptor& folder, const std::string& name, const char* file, const Standing& old,
                  const char* bytes, size_t length) {
    TemporaryFile temporary(folder.fd, name);
    if (!temporary.created) {
        if (old.MayBeWrittenInPlace() && FolderRefuses(temporary.error)) return false;
        throw FileFailure("open", file, temporary.error);
    }
    if (old.file && !TakeOver(temporary.out.fd, *old.file, !old.link)) {
        if (old.MayBeWrittenInPlace()) return false;
        throw FileFailure("write", file, errno);
    }
    WriteAndClose(temporary.out, file, bytes, length);
    if (renameat(folder.fd, temporary.name.c_str(), folder.fd, name.c_str()) != 0) {
        if (old.MayBeWrittenInPlace()) return false;
        throw FileFailure("write", file, errno);
    }
    temporary.kept = true;
    return true;
}

}  // namespace

void WriteFileBytes(const char* file, const void* data, size_t length) {
    const char* bytes = static_cast<const char*>(data);
    Place place = PlaceOf(file);
    // A name ending in a slash is never made or written as a file: once its
    // folder is found, the save fails as the system's open fails it.
    if (place.name.empty()) {
        std::string path = file;
        path.erase(path.find_last_not_of('/') + 1);
        Descriptor folder(-1);
        if (int error = path.empty() ? 0 : OpenFolderOnPath(PlaceOf(path).folder, folder))
            throw FileFailure("open", file, error);
        throw FileFailure("open", file, EISDIR);
    }
    // The name is looked at and written relative to its folder, opened once,
    // so that what is written is what was looked at; relative to the folder,
    // the names also stay short whatever the path's length. The folder is
    // reached, and links at the name are followed, under the rule on links
    // in sticky folders (see path_walk.h).
    Descriptor folder(-1);
    if (int error = OpenFolderOnPath(place.folder, folder)) throw FileFailure("open", file, error);
    NameEnd end;
    if (int error = FollowName(folder.fd, place.name, end)) throw FileFailure("open", file, error);
    // Nothing is made or replaced in the process file system, nor a link that leads there.
    if (end.processFiles) return WriteThroughProcessFiles(end, file, bytes, length);
    const bool isLink = end.links > 0;
    // What stands at the chain's end is opened only while it is no link: a
    // link put in its place since makes the open fail.
    const char* at = end.name.c_str();
    // A named pipe, a device or a folder is written where it is.
    if (end.found && !S_ISREG(end.info.st_mode)) return WriteToName(end.folder.fd, at, file, bytes, length);
    if (!end.found) {
        ReplaceWhole(folder, place.name, file, Standing{}, bytes, length);
        return;
    }
    // A file this process may not write stays as it is, as it would if it
    // were written in place; one it may write is held open for that case.
    Descriptor target(openat(end.folder.fd, at, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (target.fd < 0) throw FileFailure("open", file, errno);
    Standing old{&end.info, isLink};
    // A file with other names keeps them all only if written where it is.
    if ((old.link || end.info.st_nlink == 1) && ReplaceWhole(folder, place.name, file, old, bytes, length)) return;
    WriteOver(target, file, bytes, length);
}
