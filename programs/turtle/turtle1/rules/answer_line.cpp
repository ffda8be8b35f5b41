/*
 * Reads one non-blank answer line, keeping at most kAnswerBytes bytes of it, and gives up after
 * kAnswerInputBytes bytes.
 */
#include "answer_line.h"

#include <locale>

bool ReadAnswerLine(std::istream& in, std::string& line) {
    line.clear();
    bool blank = true;  // so far, of the bytes kept
    char c;
    for (std::size_t taken = 0; taken < kAnswerInputBytes; ++taken) {
        if (!in.get(c)) return !blank;
        if (c == '\n') {
            if (!blank) return true;
            line.clear();
        } else if (line.size() < kAnswerBytes) {
            line += c;
            if (!std::isspace(c, in.getloc())) blank = false;
        }
    }
    // Too much input without an answer marks the stream ended and failed.
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return false;
}
