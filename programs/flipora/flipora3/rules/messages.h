// The words of flipora3.
#pragma once

namespace flipora3 {

// The questions printed at the start; no answer is read.
extern const char* const kOpeningLines[8];
extern const char* const WelcomeLine;
extern const char* const HumanLabel;
extern const char* const ComputerLabel;
extern const char* const GameOverText;
// Asked again when the computer's turn ends the game; the answer is ignored.
extern const char* const PlayerCountQuestion;

}  // namespace flipora3
