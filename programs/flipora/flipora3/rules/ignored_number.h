// The answer to the question on the number of players, which nothing uses.
#pragma once
#include <istream>

namespace flipora3 {

// Reads one whole number as `in >> number` does, within the bound of
// bounded_input.h: an input that brings no number within it (endless blanks or
// digits) is taken as ended, and `in` then fails as at its end.
void ReadIgnoredNumber(std::istream& in);

}  // namespace flipora3
