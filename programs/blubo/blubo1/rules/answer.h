// The answer to "Continuer?", one word typed on the console.
#pragma once
#include <cstddef>
#include <istream>

// The bytes of an answer line that are kept: the word to stop is one letter.
constexpr std::size_t kAnswerBytes = 256;

// The bytes read in all while waiting for one answer, line ends included: far
// more than a terminal lets anyone type on one line (4096).
constexpr std::size_t kAnswerInputBytes = 64 * 1024;

// Reads one answer, the next line that is not blank, and takes its first word;
// true when the players want to stop: the word "n", or no word at all because
// the input has ended. Only the line's first kAnswerBytes bytes are kept, the
// rest is read up to its line end and dropped; when no answer has come within
// kAnswerInputBytes, as from a stream that sends no line end (/dev/zero), the
// input is taken as ended.
bool AnswerStops(std::istream& in);
