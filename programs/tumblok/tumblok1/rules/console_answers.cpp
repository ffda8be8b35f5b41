#include "console_answers.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

const char* const NameWhenNoneTyped = "Anonyme";

static std::string FirstWord(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    return word;
}

// Reads one line as std::getline does, keeping its first AnswerLineMaxBytes
// bytes only. False at the end of input with nothing read.
static bool ReadAnswerLine(std::istream& in, std::string& line) {
    line.clear();
    bool any = false;
    char c;
    while (line.size() < AnswerLineMaxBytes && in.get(c)) {
        any = true;
        if (c == '\n')
            return true;
        line += c;
    }
    if (line.size() < AnswerLineMaxBytes)
        return any;
    // What is left of an overlong line, up to and with its end of line, or to
    // the end of input; a line that runs on past the bound ends the input.
    for (std::size_t read = line.size(); in.get(c) && c != '\n';) {
        if (++read >= AnswerInputMaxBytes) {
            in.setstate(std::ios::eofbit | std::ios::failbit);
            break;
        }
    }
    return true;
}

int ReadStartAnswer(std::istream& in) {
    std::string line;
    if (!ReadAnswerLine(in, line))
        return 0;
    std::string word = FirstWord(line);
    if (word.empty())
        return 0;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0')
        return 0;
    if (value < 0 || value > HighestStartAnswer)
        return 0;
    return static_cast<int>(value);
}

std::string OneWordName(const std::string& typed) {
    std::string word = FirstWord(typed);
    return word.empty() ? NameWhenNoneTyped : word;
}

std::string ReadPlayerName(std::istream& in) {
    std::string line;
    if (!ReadAnswerLine(in, line))
        return NameWhenNoneTyped;
    return OneWordName(line);
}
