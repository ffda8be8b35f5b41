#include "command_lines.h"

namespace {
const char* const kRule = "===================================";
}

void RunCommandWord(const std::string& word, std::ostream& out, const Shell& shell) {
    out << kRule << '\n' << "Lancement de " << word << '\n' << kRule << std::endl;
    shell(word);
    out << kRule << '\n' << "Arret de " << word << '\n' << kRule << std::endl;
}
