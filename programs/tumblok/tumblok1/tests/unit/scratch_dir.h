// A fresh directory for one test, removed with everything in it afterwards,
// folders within folders included.
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <ftw.h>
#include <string>
#include <unistd.h>
#include <vector>

struct ScratchDir {
    std::string path;

    ScratchDir() {
        char name[] = "/tmp/tumblok1-test-XXXXXX";
        path = mkdtemp(name);
    }
    ~ScratchDir() {
        // Deepest first, links themselves rather than what they lead to.
        nftw(path.c_str(), [](const char* name, const struct stat*, int, FTW*) { return std::remove(name), 0; }, 16,
             FTW_DEPTH | FTW_PHYS);
    }
    // The names in the directory, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(path.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..")
                    names.push_back(n);
            }
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};
