#include "command_lines.h"

namespace {

const char* const kRule = "===================================";

// Between single quotes the interpreter takes every character as it is, except
// the single quote itself, which is closed, escaped and reopened.
std::string SingleQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace

std::string CommandLineFor(const std::string& folder, const std::string& word) {
    if (folder.empty()) return SingleQuoted("./" + word);
    return SingleQuoted(folder.back() == '/' ? folder + word : folder + "/" + word);
}

void RunCommandWord(const std::string& word, const std::string& folder, std::ostream& out, const Shell& shell) {
    out << kRule << '\n' << "Lancement de " << word << '\n' << kRule << std::endl;
    shell(CommandLineFor(folder, word));
    out << kRule << '\n' << "Arret de " << word << '\n' << kRule << std::endl;
}
