// The words of flipora1.
#pragma once

namespace flipora1 {

extern const char* const PlayerLabel;
extern const char* const WhiteLabel;
extern const char* const BlackLabel;
extern const char* const WhitePasses;
extern const char* const BlackPasses;
// Written on the console for every refused press.
extern const char* const RefusedPress;

// The result line from the two counts.
const char* ResultText(int whiteCount, int blackCount);

}  // namespace flipora1
