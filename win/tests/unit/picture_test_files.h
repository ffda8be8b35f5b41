// Files and folders for the picture tests: a private folder that removes
// itself, and whole-file reads, writes and listings.
#pragma once
#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace picture_test {

// A private directory for one test's files, removed afterwards.
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/vantor-images-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The names in a folder, sorted.
inline std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* d = opendir(folder.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The formats the image library lists as writable, as its own command names them.
inline std::vector<std::string> WritableFormats() {
    std::vector<std::string> formats;
    FILE* list = popen("convert -list format 2>/dev/null", "r");
    if (!list) return formats;
    char line[512];
    while (std::fgets(line, sizeof line, list)) {
        char name[64], module[64], mode[8];
        if (std::sscanf(line, " %63[A-Za-z0-9-]%*[* ] %63s %7s", name, module, mode) == 3 && mode[1] == 'w')
            formats.push_back(name);
    }
    pclose(list);
    return formats;
}

}  // namespace picture_test
