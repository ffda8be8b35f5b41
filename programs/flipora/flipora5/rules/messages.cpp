/*
 * Holds the fixed texts shown on the screen; each function returns a pointer to a string literal,
 * so nothing needs freeing.
 */
#include "messages.h"

#include "game_object.h"

namespace flipora5 {

const char* const PlayerLabel = "Joueur";
const char* const WhiteLabel = "Blancs :";
const char* const BlackLabel = "Noirs  :";

const char* PassMessage(int colour) { return colour == BlackDisc ? "Les noirs ont passés" : "Les blancs ont passés"; }

const char* ResultText(int whiteCount, int blackCount) {
    if (whiteCount > blackCount) return "Les blancs ont gagné !";
    if (blackCount > whiteCount) return "Les noirs ont gagné !";
    // Equal counts, 32 to 32 included, give the draw line.
    return "Match nul !";
}

}  // namespace flipora5
