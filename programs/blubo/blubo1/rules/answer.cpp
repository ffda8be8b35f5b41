#include "answer.h"
#include <string>

bool AnswerStops(std::istream& in) {
    std::string word;
    if (!(in >> word)) return true;
    return word == "n";
}
