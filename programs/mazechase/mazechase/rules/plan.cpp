/*
 * Grid geometry and plan-file reading. Positions wrap onto the torus, Neighbour steps in one of
 * four directions, and separate tests decide where a ghost or the player may stand. ReadPlan opens
 * a size-bounded regular-file stream and skips a byte-order mark. It then fills the grid row by
 * row from whitespace-separated words, stopping with a French message at the first missing or bad
 * entry.
 */
#include "plan.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "byte_order_mark.h"
#include "regular_file.h"

const char* PlanFile = "data/plan.txt";

Position Wrap(Position p) {
    // The second modulo brings a negative remainder back onto the grid: x -1 gives ((-1 % 21) +
    // 21) % 21 = 20.
    return Position(((p.x % PlanWidth) + PlanWidth) % PlanWidth, ((p.y % PlanHeight) + PlanHeight) % PlanHeight);
}

Position Neighbour(Position p, int direction) {
    // Masking with 3 maps any int onto one of the four steps, so direction 5 acts as Down.
    const Position& step = DirectionSteps[direction & 3];
    return Wrap(Position(p.x + step.x, p.y + step.y));
}

bool InsidePlan(Position p) {
    return p.x >= 0 && p.x < PlanWidth && p.y >= 0 && p.y < PlanHeight;
}

int CountPellets(const Plan& plan) {
    int count = 0;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (plan[x][y] == Gomme || plan[x][y] == Vitamine) ++count;
    return count;
}

bool FantomeCanEnter(const Plan& plan, Position p) {
    return InsidePlan(p) && plan[p.x][p.y] != Mur;
}

bool GobbixCanEnter(const Plan& plan, Position p) {
    if (!InsidePlan(p)) return false;
    int code = plan[p.x][p.y];
    // Of the codes stored in a plan, this leaves the player only Rien, Gomme and Vitamine.
    return code != Mur && code != Porte && code != Maison;
}

bool ReadPlan(Plan& plan, const char* fileName, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    RegularFileStream in(fileName, PlanFileMaxBytes);
    // False, with the reason, for a file refused at the open or cut at the bound.
    const auto accepted = [&]() {
        switch (in.Refusal()) {
            case FileRefusal::None: break;
            case FileRefusal::CannotOpen: return fail(std::string("impossible d'ouvrir le plan ") + fileName);
            case FileRefusal::Folder:
                return fail(std::string("le plan ") + fileName + " est un dossier, pas un fichier");
            case FileRefusal::NotAFile:
                return fail(std::string("le plan ") + fileName + " n'est pas un fichier ordinaire");
            case FileRefusal::TooLarge:
                return fail(std::string("le plan ") + fileName + " depasse " + std::to_string(PlanFileMaxBytes) +
                            " octets");
        }
        return true;
    };
    // A refused file is reported before any word is read, so the grid is untouched in that case.
    if (!accepted()) return false;
    SkipByteOrderMark(in);
    // Numbers are parted by any white space: LF, CR LF and CR line ends read alike.
    for (int y = 0; y < PlanHeight; ++y) {
        for (int x = 0; x < PlanWidth; ++x) {
            // Entries count from 1 in reading order: column 3 of row 2 is 2 * 21 + 3 + 1 = 46.
            const int entry = y * PlanWidth + x + 1;
            std::ostringstream why;
            std::string word;
            if (!(in >> word)) {
                // The file grew past the bound while it was read.
                if (!accepted()) return false;
                why << "le plan " << fileName << " ne contient que " << entry - 1 << " nombres au lieu de "
                    << PlanCells;
                return fail(why.str());
            }
            // errno is cleared so that a later ERANGE can come only from this strtol.
            errno = 0;
            char* end = nullptr;
            long code = std::strtol(word.c_str(), &end, 10);
            // The whole word must convert, so "3x" and "-" are refused as not numbers.
            if (end == word.c_str() || *end != '\0') {
                why << "l'entree " << entry << " du plan " << fileName << " (colonne " << x << ", ligne " << y
                    << ") n'est pas un nombre : " << word.substr(0, 40);
                return fail(why.str());
            }
            if (errno == ERANGE || code < Rien || code > Maison) {
                why << "l'entree " << entry << " du plan " << fileName << " (colonne " << x << ", ligne " << y
                    << ") vaut " << word.substr(0, 40) << " ; les codes vont de 0 a 5";
                return fail(why.str());
            }
            // The file is read row by row, but the grid is stored as plan[x][y].
            plan[x][y] = static_cast<int>(code);
        }
    }
    return true;
}
