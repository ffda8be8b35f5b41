// Writes the run directory's command words: one small shell script per word,
// which starts its program from the run directory, or the placeholder while
// that program is not built. The check is made when the word runs, so programs
// built later are picked up without writing the scripts again.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "catalogue.h"

namespace {

bool WriteScript(const std::string& dir, const CatalogueEntry& entry) {
    std::string path = dir + "/" + entry.word;
    std::ofstream out(path);
    out << "#!/bin/sh\n"
        << "# " << entry.word << ": starts " << entry.program << " from the bundle's run directory.\n"
        << "cd \"$(dirname \"$0\")\" || exit 1\n"
        << "if [ -x ./" << entry.program << " ]; then exec ./" << entry.program << "; fi\n"
        << "exec ./placeholder " << entry.program << "\n";
    out.close();
    return out && chmod(path.c_str(), 0755) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <run directory>\n", argv[0]);
        return 2;
    }
    for (const CataloguePage& page : Catalogue())
        for (const CatalogueEntry& entry : page.entries)
            if (!entry.word.empty() && !WriteScript(argv[1], entry)) {
                std::fprintf(stderr, "cannot write %s/%s\n", argv[1], entry.word.c_str());
                return 1;
            }
    return 0;
}
