// The words of flipora4, on the console and in the window.
#pragma once
#include <string>

namespace flipora4 {

extern const char* const DepthPrompt;  // printed at the start, nothing is read
// "Toi : b - Lui : w -- Total : t" and an end of line.
std::string CountsLine(int personCount, int computerCount, int total);
// "Les blancs rejouent." or "Les noirs rejouent." and an end of line.
std::string PlaysAgainLine(char colour);
// The verdict for the person, with an end of line.
std::string VerdictLine(int personCount, int computerCount);

extern const char* const PlayerLabel;
extern const char* const ComputerLabel;
extern const char* const HintsLabel;

}  // namespace flipora4
