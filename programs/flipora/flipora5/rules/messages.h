// The words of flipora5.
#pragma once

namespace flipora5 {

extern const char* const PlayerLabel;
extern const char* const WhiteLabel;
extern const char* const BlackLabel;
// "Les noirs ont passés" (2) or "Les blancs ont passés" (1).
const char* PassMessage(int colour);
// The result line from the two counts.
const char* ResultText(int whiteCount, int blackCount);

}  // namespace flipora5
