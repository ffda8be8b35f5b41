/*
 * Builds the French console lines and window labels; the count and verdict lines take the person's
 * count before the computer's.
 */
#include "messages.h"

#include "game_state.h"

namespace flipora4 {

const char* const DepthPrompt = "Profondeur de recherche de l'alpha-beta : ";
const char* const PlayerLabel = "Joueur";
const char* const ComputerLabel = "Ordinateur";
const char* const HintsLabel = "Coups";

std::string CountsLine(int personCount, int computerCount, int total) {
    return "Toi : " + std::to_string(personCount) + " - Lui : " + std::to_string(computerCount) +
           " -- Total : " + std::to_string(total) + "\n";
}

std::string PlaysAgainLine(char colour) {
    return std::string(colour == WhiteDisc ? "Les blancs " : "Les noirs ") + "rejouent.\n";
}

std::string VerdictLine(int personCount, int computerCount) {
    // A win is checked first, then a tie; anything else is a loss.
    if (personCount > computerCount) return "Tu as gagnÈ !\n";
    if (personCount == computerCount) return "EgalitÈ !\n";
    return "Tu as perdu !\n";
}

}  // namespace flipora4
