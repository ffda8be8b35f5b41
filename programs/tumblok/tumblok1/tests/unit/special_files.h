// What may stand where a data file is expected without being one: a folder,
// a dangling or looping link, a named pipe, a link to /dev/zero, a file the
// reader may not read. And a guard that reads in a child process, so that a
// reading that blocks or never ends fails its case instead of hanging the test.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace special_files {

struct Case {
    std::string what;
    std::string path;
    bool asOtherUser;  // read by a user other than root (root reads every file)
};

// A fresh folder under /tmp holding one of each; removed with them afterwards.
// `regularText` is what the unreadable file holds: a file that would be read
// without complaint if permissions did not stop it.
class Folder {
public:
    explicit Folder(const std::string& regularText) {
        char pattern[] = "/tmp/special-files-XXXXXX";
        if (!mkdtemp(pattern)) return;
        path_ = pattern;
        chmod(path_.c_str(), 0755);  // the other user must reach the files inside
        mkdir(Path("folder").c_str(), 0755);
        symlink("absent.txt", Path("dangling").c_str());
        symlink("looping", Path("looping").c_str());
        mkfifo(Path("fifo").c_str(), 0644);
        symlink("/dev/zero", Path("zero").c_str());
        std::ofstream(Path("unreadable")) << regularText;
        chmod(Path("unreadable").c_str(), 0);
    }
    ~Folder() {
        if (path_.empty()) return;
        rmdir(Path("folder").c_str());
        for (const char* name : {"dangling", "looping", "fifo", "zero", "unreadable"}) unlink(Path(name).c_str());
        rmdir(path_.c_str());
    }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    std::vector<Case> Cases() const {
        return {{"a folder", Path("folder"), false},       {"a dangling link", Path("dangling"), false},
                {"a looping link", Path("looping"), false}, {"a named pipe", Path("fifo"), false},
                {"a link to /dev/zero", Path("zero"), false}, {"an unreadable file", Path("unreadable"), true}};
    }

private:
    std::string path_;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;  // it reserves far more address space than any cap below
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// Runs `reading` in a child process, as user 65534 when asked and when root, and
// returns the text it gives back. A child that has not finished within
// `seconds` is killed, as is one past 1 GB of memory: the text then says so.
inline std::string ReadInChild(const std::function<std::string()>& reading, bool asOtherUser = false,
                               unsigned seconds = 5) {
    int channel[2];
    if (pipe(channel) != 0) return "<no pipe>";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return "<no child>";
    if (child == 0) {
        close(channel[0]);
        alarm(seconds);
        if (!kUnderAddressSanitizer) {
            struct rlimit limit = {1UL << 30, 1UL << 30};
            setrlimit(RLIMIT_AS, &limit);
        }
        if (asOtherUser && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        // The child never goes back into the test, not even by an exception.
        std::string text;
        try {
            text = reading();
        } catch (const std::exception& e) {
            text = std::string("<exception: ") + e.what() + ">";
        } catch (...) {
            text = "<exception>";
        }
        ssize_t written = write(channel[1], text.data(), text.size());
        _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 4);
    }
    close(channel[1]);
    std::string text;
    char bytes[4096];
    ssize_t count;
    while ((count = read(channel[0], bytes, sizeof bytes)) > 0) text.append(bytes, static_cast<size_t>(count));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "<still reading after " + std::to_string(seconds) + " s>"
                                           : "<killed by signal " + std::to_string(WTERMSIG(status)) + ">";
    if (WEXITSTATUS(status) != 0) return "<child ended with " + std::to_string(WEXITSTATUS(status)) + ">";
    return text;
}

}  // namespace special_files
