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

int ReadStartAnswer(std::istream& in) {
    std::string line;
    if (!std::getline(in, line))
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
    if (!std::getline(in, line))
        return NameWhenNoneTyped;
    return OneWordName(line);
}
