#include "images/call_temporary_folder.h"

#include <Magick++.h>
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

// The registry entry the image library reads, at each temporary file it
// makes, before its environment and policy.
const char* const kRegistryKey = "temporary-path";

std::string UsualTemporaryFolder() {
    for (const char* name : {"MAGICK_TEMPORARY_PATH", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "/tmp";
}

// Removes what the folder holds (files and links; a folder in it, with its
// own content) and the folder itself.
void RemoveFolder(const std::string& path) {
    if (DIR* dir = opendir(path.c_str())) {
        std::vector<std::string> names;
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
        for (const std::string& name : names)
            if (unlink((path + "/" + name).c_str()) != 0) RemoveFolder(path + "/" + name);
    }
    rmdir(path.c_str());
}

void SetRegistry(const char* value) {
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    if (value)
        MagickCore::SetImageRegistry(MagickCore::StringRegistryType, kRegistryKey, value, exception);
    else
        MagickCore::DeleteImageRegistry(kRegistryKey);
    MagickCore::DestroyExceptionInfo(exception);
}

}  // namespace

CallTemporaryFolder::CallTemporaryFolder() {
    parent_ = UsualTemporaryFolder();
    std::string pattern = parent_ + "/vantor-picture-XXXXXX";
    if (!mkdtemp(&pattern[0])) {
        error_ = errno;
        return;
    }
    path_ = pattern;
    SetRegistry(path_.c_str());
}

CallTemporaryFolder::~CallTemporaryFolder() {
    if (path_.empty()) return;
    SetRegistry(nullptr);
    RemoveFolder(path_);
}
