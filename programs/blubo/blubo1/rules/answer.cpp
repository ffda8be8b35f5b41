/*
 * Reads one word through a byte bound on the stream's own buffer; a failed or exhausted read marks
 * the stream ended and stops.
 */
#include "answer.h"

#include <string>

#include "bounded_input.h"

bool AnswerStops(std::istream& in) {
    BoundedInput bounded(in.rdbuf(), kAnswerInputBytes);
    std::istream words(&bounded);
    std::string word;
    if (!(words >> word) || bounded.Exhausted()) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return true;
    }
    return word == "n";
}
