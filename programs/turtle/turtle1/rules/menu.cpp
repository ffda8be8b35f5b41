#include "menu.h"

#include <limits>

#include "bounded_input.h"
#include "command_text.h"
#include "regular_file.h"

const std::vector<std::string>& MenuNames() {
    static const std::vector<std::string> names = {
        "instructions", "logo",    "chateau",  "maisonnette", "pourmaisons",     "cercles",      "cerclesefface",
        "aleacercles",  "aleatoire", "spirale", "spiralecomplexe", "couleurcrayon", "etoiles",    "plante",
        "pourplante",   "pourroue", "sinus",    "tore",        "carres",          "recurcercle",  "quitter"};
    return names;
}

void PrintMenu(std::ostream& out) {
    out << "Choisissez votre fichier:" << std::endl;
    for (std::size_t i = 0; i < MenuNames().size(); ++i) out << i << ": " << MenuNames()[i] << std::endl;
}

int AskChoice(std::istream& in, std::ostream& out) {
    const int count = static_cast<int>(MenuNames().size());
    // Every byte read while waiting for this answer goes through the bound.
    BoundedInput bounded(in.rdbuf(), kAnswerInputBytes);
    std::istream answers(&bounded);
    const auto ended = [&] {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return -1;
    };
    for (;;) {
        out << "?: " << std::flush;
        int choice = -1;
        if (answers >> choice) {
            if (choice >= 0 && choice < count) return choice;
            continue;
        }
        if (answers.eof()) return ended();
        // Not a number (or too large for one): without clearing, the stream
        // would fail again at once, for ever.
        answers.clear();
        answers.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (answers.eof()) return ended();
    }
}

std::string CommandFilePath(int choice) { return "Logo/" + MenuNames().at(choice) + ".txt"; }

std::unique_ptr<std::istream> OpenCommandFile(const std::string& path, std::ostream& out) {
    auto file = std::make_unique<RegularFileStream>(path, kMaxCommandFileBytes);
    if (file->Refusal() == FileRefusal::TooLarge)
        out << "probleme: le fichier est trop grand (plus de 1 Mo): " << path << std::endl;
    if (!*file) return nullptr;
    return file;
}

std::vector<std::string> ReadProgramText(std::istream& in, std::ostream& echo) {
    const std::string text = CommandText(in);
    std::vector<std::string> lines;
    // Every '\n' ends a line and starts the next: a final one gives an empty last line.
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        echo << lines.back() << std::endl;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}
