// The answer to "Continuer?", one word typed on the console.
#pragma once
#include <istream>

// Reads one word; true when the players want to stop: the word "n", or no word
// at all because the input has ended. The word is read within the bound of
// bounded_input.h: when no whole word has come within it, as from a stream
// that sends no blank (/dev/zero), the input is taken as ended.
bool AnswerStops(std::istream& in);
