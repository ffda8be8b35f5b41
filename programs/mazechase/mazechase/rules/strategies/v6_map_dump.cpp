#include "v6_map_dump.h"

#include <fstream>

namespace v6 {
namespace {
std::string& DumpFolder() {
    static std::string folder;
    return folder;
}
}  // namespace

void SetDumpFolder(const std::string& folder) { DumpFolder() = folder; }

void WriteMapDump(const char* fileName, const Grid& map) {
    std::ofstream out(DumpFolder() + fileName, std::ios::trunc);
    for (int y = 0; y < PlanHeight; ++y) {
        for (int x = 0; x < PlanWidth; ++x) out << map.values[x][y] << "     ";
        out << '\n';
    }
}

}  // namespace v6
