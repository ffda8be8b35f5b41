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

std::string WordPath(const std::string& folder, const std::string& word) {
    if (folder.empty()) return "./" + word;
    return folder.back() == '/' ? folder + word : folder + "/" + word;
}

std::string CommandLineFor(const std::string& folder, const std::string& word) {
    return SingleQuoted(WordPath(folder, word));
}

void RunCommandWord(const std::string& word, const std::string& folder, std::ostream& out, std::ostream& err,
                    const FileExists& there, const Shell& shell) {
    out << kRule << '\n' << "Lancement de " << word << '\n' << kRule << std::endl;
    // The interpreter would only say "not found" in its own words, with the
    // whole path: the launcher says which of its words is missing, and where.
    if (there(WordPath(folder, word)))
        shell(CommandLineFor(folder, word));
    else
        err << "launcher: found no command word " << word << " in " << (folder.empty() ? "." : folder)
            << "; nothing is started" << std::endl;
    out << kRule << '\n' << "Arret de " << word << '\n' << kRule << std::endl;
}
