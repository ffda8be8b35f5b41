/*
 * Holds the French texts shown beside the board and builds the end-of-game message from the two
 * disc counts.
 */
#include "messages.h"

#include "game_object.h"

namespace flipora2 {

const char* const PlayerLabel = "Joueur";
const char* const BlackLabel = "Noirs :";
const char* const WhiteLabel = "Blancs :";
const char* const PassedWords = "ont passé";
const char* const WonWords = "ont gagné !!!";

const char* SideName(int colour) { return colour == BlackDisc ? "Les noirs" : "Les blancs"; }

ResultMessage ResultFor(int blackCount, int whiteCount) {
    if (blackCount > whiteCount) return {SideName(BlackDisc), WonWords};
    if (whiteCount > blackCount) return {SideName(WhiteDisc), WonWords};
    // Equal counts, such as 32-32, fail both tests and give the draw, whose second line is null.
    return {"Match nul !!!", nullptr};
}

}  // namespace flipora2
