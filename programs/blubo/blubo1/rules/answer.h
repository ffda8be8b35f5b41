// The answer to "Continuer?", one word typed on the console.
#pragma once
#include <istream>

// Reads one word; true when the players want to stop: the word "n", or no word
// at all because the input has ended.
bool AnswerStops(std::istream& in);
