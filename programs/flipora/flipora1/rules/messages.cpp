/*
 * The fixed French strings of flipora1, and the choice of the result line from the final counts.
 */
#include "messages.h"

namespace flipora1 {

const char* const PlayerLabel = "Joueur";
const char* const WhiteLabel = "Blancs : ";
const char* const BlackLabel = "Noirs  : ";
const char* const WhitePasses = "Les blancs passent !";
const char* const BlackPasses = "Les noirs passent !";
const char* const RefusedPress = "Couillon tu peux pas jouer";

const char* ResultText(int whiteCount, int blackCount) {
    if (whiteCount > blackCount) return "Les blancs ont gagné !";
    if (blackCount > whiteCount) return "Les noirs ont gagné !";
    // Equal counts, such as 32-32, give the draw line.
    return "Match nul !";
}

}  // namespace flipora1
