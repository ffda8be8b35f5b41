// Reading the player's answers on the console, one line per answer.
#pragma once
#include <cstddef>
#include <istream>
#include <string>

// The most of an answer's line that is kept: an answer is a number or a name.
// The rest of a longer line is skipped up to its end without being stored, so
// that endless input (such as /dev/zero) never fills the memory.
const std::size_t AnswerLineMaxBytes = 256;

// The most of one line that is read at all: far more than a terminal lets
// anyone type on one line (4096). A line that runs on past it (a stream that
// sends no line end, such as /dev/zero) is taken as the end of input, so that
// it is not read for ever: the answers then get their defaults.
const std::size_t AnswerInputMaxBytes = 64 * 1024;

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
