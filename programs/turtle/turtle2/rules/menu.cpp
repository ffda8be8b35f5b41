#include "menu.h"

#include <sstream>

#include "answer_line.h"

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
    for (;;) {
        out << "?: " << std::flush;
        std::string line;
        if (!ReadAnswerLine(in, line)) return -1;
        // The number the line starts with; the rest of the line is dropped. A
        // word, or a number too large for an int, is no answer.
        std::istringstream answer(line);
        int choice = -1;
        if (answer >> choice) {
            if (choice >= 0 && choice < count) return choice;
            continue;
        }
        if (in.eof()) return -1;  // a last line without its line end, and no number in it
    }
}

std::string CommandFilePath(int choice) { return "Logo3/" + MenuNames().at(choice) + ".txt"; }
