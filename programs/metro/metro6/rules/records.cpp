/*
 * Text helpers applied to each line of the network file: WithoutLineEnd first, then IsRecord, then
 * ReadFields to split on ':' and TextToInt for the coordinates.
 */
#include "records.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

std::string WithoutLineEnd(const std::string& line) {
    if (!line.empty() && line.back() == '\r') return line.substr(0, line.size() - 1);
    return line;
}

bool IsRecord(const std::string& line) {
    if (line.empty() || line[0] == '#') return false;
    return std::count(line.begin(), line.end(), ':') >= 4;
}

std::vector<std::string> ReadFields(const std::string& line, int count) {
    std::istringstream flux(line);
    std::vector<std::string> fields(count);
    // A line with fewer fields leaves the rest empty, and TextToInt reads an empty text as 0.
    for (int k = 0; k < count; k++)
        if (!std::getline(flux, fields[k], ':')) break;
    return fields;
}

int TextToInt(const std::string& text) {
    long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, value)));
}
