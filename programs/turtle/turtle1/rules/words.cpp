#include "words.h"

#include <cctype>

namespace {
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

Words SplitWords(const std::string& line) {
    Words words;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        words.push_back(line.substr(start, i - start));
        // An extraction ends the split when it reached the end of the line; a word
        // followed by white space lets one more extraction happen.
        if (i >= line.size()) break;
    }
    return words;
}

