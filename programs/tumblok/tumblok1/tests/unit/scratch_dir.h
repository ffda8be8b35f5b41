// A fresh directory for one test, removed with everything in it afterwards.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <dirent.h>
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
        for (const std::string& entry : Entries()) {
            std::string full = path + "/" + entry;
            if (unlink(full.c_str()) != 0)
                rmdir(full.c_str());
        }
        rmdir(path.c_str());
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
