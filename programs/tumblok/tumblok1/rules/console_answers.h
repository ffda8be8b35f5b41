// Reading the player's answers on the console, one line per answer.
#pragma once
#include <istream>
#include <string>

// The highest start row count and start level the game takes.
const int HighestStartAnswer = 10;

// Reads one line and returns its first word as a whole number from 0 to
// HighestStartAnswer. Anything else (an empty line, a word that is not a whole
// number, a number out of range, the end of input) gives the default 0; the
// rest of the line is dropped so the next answer starts on the next line.
int ReadStartAnswer(std::istream& in);

// The name a player gets who types none.
extern const char* const NameWhenNoneTyped;

// The first word of a line, or NameWhenNoneTyped for a line without any.
std::string OneWordName(const std::string& typed);

// Reads one line and returns OneWordName of it (NameWhenNoneTyped at end of input).
std::string ReadPlayerName(std::istream& in);
