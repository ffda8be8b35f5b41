#include "answer.h"

#include <locale>
#include <sstream>
#include <string>

namespace {

// The next line that is not blank, without its line end, cut at kAnswerBytes;
// false at the end of input, or once kAnswerInputBytes have come without one.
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
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return false;
}

}  // namespace

bool AnswerStops(std::istream& in) {
    std::string line;
    if (!ReadAnswerLine(in, line)) return true;
    std::istringstream words(line);
    std::string word;
    words >> word;
    return word == "n";
}
