#include "arguments.h"

#include <cctype>
#include <ctime>
#include <sstream>

#include "blocks.h"
#include "command_error.h"

namespace {

struct RandomSource {
    std::function<int()> next;
    std::function<void(unsigned)> seed;
    bool seeded = false;
};

RandomSource& TheRandomSource() {
    static RandomSource source;
    return source;
}

int NextRandom() {
    RandomSource& source = TheRandomSource();
    if (!source.seeded) {
        if (source.seed) source.seed(static_cast<unsigned>(std::time(nullptr)));
        source.seeded = true;
    }
    return source.next ? source.next() : 0;
}

// The text of the argument at `position`: the word itself, or the value of a
// value function written in decimal. Leaves the position after the argument.
std::string ArgumentText(Turtle& turtle, const Words& words, int& position, const std::string& speed,
                         ProcedureTable& procedures, const std::string& command) {
    RequireWord(words, position, command);
    auto function = TheArgumentTable().find(words[position]);
    if (function != TheArgumentTable().end())
        return std::to_string(function->second(turtle, words, position, speed, procedures));
    return words[position++];
}

// True when the text starts as a number does: a sign, then a digit or a
// point and a digit.
bool StartsLikeANumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    auto digit = [&](size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
    return digit(i) || (i < text.size() && text[i] == '.' && digit(i + 1));
}

// Reads a number the way stream extraction does ("50x" reads 50, "12.5" as an
// int reads 12); text that starts with no number stops the file, and so does a
// number too large for what it is read into, with a message of its own.
template <typename Number>
Number ReadNumber(const std::string& text) {
    std::istringstream in(text);
    Number value{};
    if (!(in >> value))
        throw CommandStop((StartsLikeANumber(text) ? message::kNumberTooLarge : message::kNotANumber) + text);
    return value;
}

}  // namespace

void RequireWord(const Words& words, int position, const std::string& command) {
    if (position < 0 || position >= static_cast<int>(words.size()))
        throw CommandStop(message::kMissingArgument + command);
}

double ReadDoubleArgument(Turtle& turtle, const Words& words, int& position, const std::string& speed,
                          ProcedureTable& procedures, const std::string& command) {
    double value = ReadNumber<double>(ArgumentText(turtle, words, position, speed, procedures, command));
    ++position;  // the separator is not examined, and may be missing at the end of a line
    return value;
}

int ReadIntArgument(Turtle& turtle, const Words& words, int& position, const std::string& speed,
                    ProcedureTable& procedures, const std::string& command) {
    int value = ReadNumber<int>(ArgumentText(turtle, words, position, speed, procedures, command));
    ++position;
    return value;
}

TurtleColour ReadColourArgument(Turtle& turtle, const Words& words, int& position, const std::string& speed,
                                ProcedureTable& procedures, const std::string& command) {
    std::string word = ArgumentText(turtle, words, position, speed, procedures, command);
    auto colour = TheColourTable().find(word);
    if (colour == TheColourTable().end()) throw CommandStop(message::kUnknownColour + word);
    ++position;
    return colour->second;
}

int HeadingValue(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    ++position;
    return turtle.Heading();
}

int LoopValue(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    ++position;
    return TheLoopCounters().current;
}

// hasard [ ]: 0..32766; hasard [ b ]: 0..b; hasard [ a b ]: a..b. The word after
// "hasard" is a separator, normally "[".
int Random(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    int first = position + 2;
    int close = first;
    while (close < static_cast<int>(words.size()) && words[close] != "]") ++close;
    if (close >= static_cast<int>(words.size()) || close - first > 2) throw CommandStop(message::kRandomBrackets);

    long long low = 0, high = 32766;
    if (close - first == 1) {
        high = ReadNumber<int>(words[first]);
    } else if (close - first == 2) {
        low = ReadNumber<int>(words[first]);
        high = ReadNumber<int>(words[first + 1]);
    }
    // A range with no number in it would divide by zero or by a negative count.
    if (high < low) throw CommandStop(message::kRandomEmptyRange);
    position = close + 1;
    return static_cast<int>(low + NextRandom() % (high - low + 1));
}

void SetRandomSource(std::function<int()> next, std::function<void(unsigned)> seed) {
    RandomSource& source = TheRandomSource();
    source.next = std::move(next);
    source.seed = std::move(seed);
    source.seeded = false;
}
