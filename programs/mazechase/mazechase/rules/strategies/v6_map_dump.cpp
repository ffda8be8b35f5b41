#include "v6_map_dump.h"

#include <cstring>
#include <iostream>
#include <set>
#include <sstream>

#include "replace_file.h"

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

}  // namespace

void SetDumpFolder(const std::string& folder) { DumpFolder() = folder; }

void WriteMapDump(const char* fileName, const Grid& map) {
    std::ostringstream text;
    for (int y = 0; y < PlanHeight; ++y) {
        for (int x = 0; x < PlanWidth; ++x) text << map.values[x][y] << "     ";
        text << '\n';
    }
    const std::string path = DumpFolder() + fileName;
    const int error = ReplaceFileWhole(path, text.str());
    if (error == 0) {
        FailingDumps().erase(path);
    } else if (FailingDumps().insert(path).second) {
        std::cerr << "Impossible d'ecrire " << path << " : " << std::strerror(error) << std::endl;
    }
}

}  // namespace v6
