// One answer typed on the console, read within bounds: a stream that sends no
// line end (a file of zero bytes, /dev/zero) is neither stored nor read for ever.
#pragma once
#include <cstddef>
#include <istream>
#include <string>

// The bytes of an answer line that are kept: a menu number takes two.
constexpr std::size_t kAnswerBytes = 256;

// The bytes read in all while waiting for one answer, line ends included: far
// more than a terminal lets anyone type on one line (4096).
constexpr std::size_t kAnswerInputBytes = 64 * 1024;

// Reads the next line that is not blank (blank lines are passed over, as white
// space before a number is), without its line end, keeping its first
// kAnswerBytes bytes; the rest of a longer line is read up to its line end and
// dropped. A last line without a line end counts. False at the end of input,
// and when no answer has come within kAnswerInputBytes: the input is then
// taken as ended, and the stream fails as at its end.
bool ReadAnswerLine(std::istream& in, std::string& line);
