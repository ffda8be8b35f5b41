// The game's words on the right of the board.
#pragma once

namespace flipora2 {

extern const char* const PlayerLabel;  // above the turn indicator
extern const char* const BlackLabel;
extern const char* const WhiteLabel;

// "Les noirs" for black, "Les blancs" for white.
const char* SideName(int colour);
extern const char* const PassedWords;   // second line of a pass message
extern const char* const WonWords;      // second line of a win

struct ResultMessage {
    const char* firstLine;
    const char* secondLine;  // null for a draw
};

// What the end of the game says, from the two counts.
ResultMessage ResultFor(int blackCount, int whiteCount);

}  // namespace flipora2
