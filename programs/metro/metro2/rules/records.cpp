/*
 * Splits a line of the network file into fields. It drops a trailing carriage return, recognises a
 * record by its six ':', finds the separator positions and cuts fields between them.
 * FindSeparators should only see lines that pass IsRecord. The number parsers read a field's
 * leading number.
 */
#include "records.h"

#include <sstream>

std::string WithoutLineEnd(const std::string& line) {
    if (!line.empty() && line.back() == '\r') return line.substr(0, line.size() - 1);
    return line;
}

bool IsRecord(const std::string& line) {
    if (line.empty() || line[0] == '#') return false;
    size_t colons = 0;
    for (char c : line)
        if (c == ':') colons++;
    return colons >= 6;
}

Separators FindSeparators(const std::string& line) {
    Separators s;
    size_t from = 0;
    for (int k = 0; k < 6; k++) {
        s.t[k] = line.find(':', from);
        from = s.t[k] + 1;
    }
    // The seventh field stops at the first blank after the sixth ':', so trailing text after a
    // blank is ignored.
    size_t blank = line.find(' ', from);
    s.t[6] = blank == std::string::npos ? line.size() : blank;
    return s;
}

std::string FieldOf(const std::string& line, const Separators& s, int k) {
    // For "1:Est:A:...", field 3 begins at t[1]+1 = 6 and ends at t[2] = 7, giving "A".
    size_t begin = k == 1 ? 0 : s.t[k - 2] + 1;
    size_t end = s.t[k - 1];
    return line.substr(begin, end - begin);
}

int StrToInt(const std::string& text) {
    std::istringstream in(text);
    int value = 0;
    in >> value;
    return value;
}

double StrToDouble(const std::string& text) {
    std::istringstream in(text);
    double value = 0;
    in >> value;
    return value;
}
