/*
 * Defines flipora3's French console and window texts: the opening lines, the welcome line, the
 * side labels, the end text and the player-count question.
 */
#include "messages.h"

namespace flipora3 {

const char* const kOpeningLines[8] = {
    "nombre de joueurs",
    "Tape 0 si tu es une tortue et 1 si tu es un lievre",
    "Niveau facile    : tape 1",
    "Niveau moyen     : tape 2",
    "Niveau difficile : tape 3",
    "Tape 1 si tu veux les pions blancs",
    "Tape 2 si tu veux les pions noirs",
    "Tape ton Prenom",
};
const char* const WelcomeLine = "Bienvenue sur l'Flipora, par l'equipe Vantor";
const char* const HumanLabel = "Humain";
const char* const ComputerLabel = "Ordinateur";
const char* const GameOverText = "C'est fini";
// The same text as the first opening line.
const char* const PlayerCountQuestion = "nombre de joueurs";

}  // namespace flipora3
