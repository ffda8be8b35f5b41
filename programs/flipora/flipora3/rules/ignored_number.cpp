/*
 * Reads one number from the stream and discards it, through a byte-bounded view of the stream's
 * buffer.
 */
#include "ignored_number.h"

#include "bounded_input.h"

namespace flipora3 {

void ReadIgnoredNumber(std::istream& in) {
    BoundedInput bounded(in.rdbuf(), kAnswerInputBytes);
    std::istream numbers(&bounded);
    int ignored = 0;
    numbers >> ignored;
    if (numbers.eof()) in.setstate(std::ios::eofbit);
    if (bounded.Exhausted()) in.setstate(std::ios::failbit);
}

}  // namespace flipora3
