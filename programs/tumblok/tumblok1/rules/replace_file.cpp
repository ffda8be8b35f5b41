#include "replace_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// 0, or the errno of the write that failed.
static int WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

static std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// After the rename, flushing the directory makes the new name itself durable.
static void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

namespace {

ReplaceStepHook stepHook = nullptr;

void Reached(ReplaceStep step) {
    if (stepHook)
        stepHook(step);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path leads to: itself, or where its symbolic links point (even
// to a file that does not exist yet). Empty after too many links.
std::string FinalTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), &target[0], target.size());
        if (n <= 0)
            return path;
        target.resize(static_cast<size_t>(n));
        path = target[0] == '/' ? target : DirectoryOf(path) + "/" + target;
    }
    return std::string();
}

// Temporary files "<name>.tmp<process id>" whose process is gone (or is us).
void RemoveStaleTemporaries(const std::string& path) {
    std::string dir = DirectoryOf(path), prefix = NameOf(path) + ".tmp";
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH))
            ::unlink((dir + "/" + name).c_str());
    }
    ::closedir(d);
}

}  // namespace

void SetReplaceStepHook(ReplaceStepHook hook) { stepHook = hook; }

bool ReplaceFileAtomically(const std::string& requested, const std::string& bytes, int* error) {
    int failure = 0;
    std::string path = FinalTarget(requested);
    if (path.empty())
        failure = ELOOP;
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    int fd = -1;
    if (!failure) {
        RemoveStaleTemporaries(path);
        // Under a file-size limit, a write past it then fails with EFBIG as a
        // full disk fails with ENOSPC, instead of killing the process mid-write.
        std::signal(SIGXFSZ, SIG_IGN);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            failure = errno;
    }
    if (!failure) {
        // The new file keeps the old one's permissions.
        struct stat old;
        if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
            ::fchmod(fd, old.st_mode & 07777);

        failure = WriteAll(fd, bytes);
        if (!failure)
            Reached(ReplaceStep::TemporaryWritten);
        if (!failure && ::fsync(fd) != 0)
            failure = errno;
        if (::close(fd) != 0 && !failure)
            failure = errno;
        if (!failure)
            Reached(ReplaceStep::TemporarySynced);
        if (!failure && std::rename(temp.c_str(), path.c_str()) != 0)
            failure = errno;
        if (failure)
            ::unlink(temp.c_str());
    }
    if (error)
        *error = failure;
    if (failure)
        return false;
    Reached(ReplaceStep::Renamed);
    SyncDirectory(DirectoryOf(path));
    return true;
}
