#include "menu.h"

#include <limits>

#include "bounded_input.h"

const std::vector<std::string>& MenuNames() {
    static const std::vector<std::string> names = {"1cercle", "carre",   "cercles", "chateau",  "couleurs",
                                                   "etoiles", "fleurs",  "loop",    "maison",   "maisons",
                                                   "olympics", "tore",   "quitter"};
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

std::string CommandFilePath(int choice) { return "Logo3/" + MenuNames().at(choice) + ".txt"; }
